/*
 * Shows one child and turns each candy it eats into a face and, if it was wanted, a payment. eat()
 * decides at once whether the candy counts and lets feed() book it, while the verdict on the face
 * waits for the chewing to end. The Child is shared with the rest of the game and must outlive
 * this node.
 */
#include "screens/Diner.h"

#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/Payments.h"
#include "core/SoundManager.h"

namespace lolly {
namespace {

constexpr int kCoinsPerCandy = 50;
constexpr int kXpPerCandy = 4;
/// The mouth catches this much more than its box, all of it to the right.
constexpr float kMouthStretch = 1.2f;

std::string demandText(const Child& child)
{
    return fmt::format("x{}", child.localDemand);
}

/// Each wanted candy fills an equal share of what the meter lacks, so the last one fills it.
void raiseHappiness(GameManager& game)
{
    // If 60 is lacking and 3 are wanted, the shares are 60 / 3 = 20, then 40 / 2 = 20, and the
    // last candy sets the meter to full, which also avoids dividing by zero.
    const int wanted = game.totalDemand();
    if (wanted > 1)
        game.changeHappiness((GameManager::kFullHappiness - game.happyMeter) / wanted);
    else
        game.happyMeter = GameManager::kFullHappiness;
}

} // namespace

Diner::Diner(Child& child) : child(child)
{
    // From here on hunger and the label follow this copy, not a demand raised later.
    child.localDemand = child.demand;
    body = add(child.getChildSprite());
    body->setPosition(body->at(0, 0.5f));
    face = child.faceSprite;
    body->place(child.favoriteCandy->getInGameImageName(), {0.4f, 0.18f});
    demandLabel = body->place(makeAdjustedLabel(demandText(child), 30, kBlack), {0.5f, 0.18f}, 1);
    demandLabel->setAnchor(kLeftMiddle);
}

bool Diner::catches(const Rect& area) const
{
    const Node* mouth = body->childWithTag(Child::kMouthBoxTag);
    return area.intersects(
        {body->toWindow(mouth->position()), {kMouthStretch * mouth->width(), mouth->height()}});
}

bool Diner::likes(const Candy& candy) const
{
    // Compares addresses, so the candy must be the very object that the child points to.
    return child.favoriteCandy == &candy;
}

bool Diner::isHungry() const
{
    return child.localDemand > 0;
}

bool Diner::canBeFed() const
{
    return isHungry() && child.favoriteCandy->transportedCount > 0;
}

void Diner::eat(const Candy& candy)
{
    soundManager().playVoiceOver("Sounds/eaiting_sound.wav");
    // Hunger plays no part in the verdict: a full child still smiles at its favorite, but pays
    // nothing.
    const bool isLiked = likes(candy);
    if (isLiked && isHungry())
        feed();

    // Drops the previous bite's sequence, whose verdict would otherwise appear during this one.
    face->stopAllActions();
    face->setPicture(child.getOpenMouthImageName());
    face->run(sequence({delay(0.1f), animate(child.getEatingAnimation()),
                        [this, isLiked] { isLiked ? correctKidTargeted() : wrongKidTargeted(); }}));
}

void Diner::feed()
{
    missionManager().missionListener({child.favoriteCandy, 1, kEventFeed});
    // Comes before the demand is lowered, so that this candy still counts among the wanted ones.
    raiseHappiness(gameManager());
    gameManager().xpClass.addXp(kXpPerCandy);
    earnCoins(kCoinsPerCandy);
    --child.localDemand;
    --child.demand;
    demandLabel->setText(demandText(child));
}

void Diner::correctKidTargeted()
{
    makeFace(child.getHappyImageName());
}

void Diner::wrongKidTargeted()
{
    makeFace(child.getDisgustedImageName());
}

void Diner::makeFace(const std::string& picture)
{
    face->setPicture(picture);
    face->after(1, [this] { resetToNormalExpression(); });
}

void Diner::resetToNormalExpression()
{
    face->setPicture(isHungry() ? child.getNormalImageName() : child.getHappyImageName());
}

} // namespace lolly
