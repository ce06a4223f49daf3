/*
 * Lets the player pick the creature that carries candies, fills its pocket and starts a level or
 * skips it for coins. The mood gates the button handlers, and guideTo leads a first visit from
 * Bite's button to the start button. The pocket is held in each candy's pocketCount with
 * pocketTotal as their sum, and the chosen creature's capacity limits it. Starting hands the
 * creature, level and difficulty to the game manager before the scene fades to LevelLayer.
 */
#include "levels/PuffSelectionScene.h"

#include "base/Random.h"
#include "bridges/GoogleAnalyticsX.h"
#include "core/ActionsManager.h"
#include "core/Payments.h"
#include "core/SoundManager.h"
#include "levels/CreatureButton.h"
#include "levels/LevelLayer.h"
#include "render/SpriteFrameCache.h"
#include "screens/CoinMessage.h"
#include "screens/Conversation.h"

#include <algorithm>

namespace lolly {
namespace {

const std::string kFolder = "15_PuffSelectionScene/";
constexpr int kSkipPrice = 500;
constexpr int kSkipXp = 10;
/// The level is the player's XP level, or up to two before it.
constexpr int kLevelChoices = 3;

} // namespace

void PuffSelectionScene::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Puff_Character Selection");
    setBackground(kFolder + "background.png");
    setButtons();
    // Needs the buttons from setButtons, because the tutorial points at one of them.
    checkTutorial();
    addBaseButtons();
}

void PuffSelectionScene::setButtons()
{
    background->place(kFolder + "bite_box.png", {0.25f, 0.38f}, 1);
    background->place(kFolder + "cottie_box.png", {0.52f, 0.38f}, 1);
    background->place(kFolder + "text.png", {0.78f, 0.2f});

    startItem = makeButton(kFolder + "start.png", background->at(0.78f, 0.5f),
                           [this](MenuItem& button) { startButtonClicked(button); });
    auto* skipItem = makeButton(kFolder + "skip_button.png", background->at(0.78f, 0.35f),
                                [this](MenuItem& button) { skipButtonClicked(button); });
    skipItem->place("Common/coin.png", {0.35f, -0.25f}, 1)->setScale(0.35f);
    skipItem->place(makeLabel(std::to_string(kSkipPrice), 25), {0.42f, -0.25f})->setAnchor(kLeftMiddle);

    biteItem = CreatureButton::create(kBite, true, [this] { biteButtonClicked(); });
    biteItem->setPosition(background->at(0.25f, 0.4f));
    cottieItem = CreatureButton::create(kCottie, false, [this] { candyButtonClicked(); });
    cottieItem->setPosition(background->at(0.52f, 0.4f));
    menu = background->add(Menu::create({startItem, skipItem, biteItem, cottieItem}), 10);
}

void PuffSelectionScene::checkTutorial()
{
    // After the tutorial the pocket is filled straight away, without waiting for a creature to be
    // tapped.
    if (gameManager().isTeleportTutorialDone)
        autoFillButtonClicked();
    else
        guideTo("Let me introduce you to Bite!\nHe's going to help carry candies.", *biteItem, Mood::Bite);
}

void PuffSelectionScene::guideTo(const std::string& line, const MenuItem& button, Mood next)
{
    // The mood stays at Talking until the conversation calls back, and only then does the next
    // button get its turn. The callback keeps a reference to that button, so the button must
    // outlive the talk.
    mood = Mood::Talking;
    removeBlackLayer();
    Conversation::start(*this, {line}, Speaker::Cottie, [this, &button, next] {
        mood = next;
        showBlackLayer(button.position(), true);
    });
}

void PuffSelectionScene::biteButtonClicked()
{
    if (!moodCheck(Mood::Bite))
        return;
    if (!gameManager().isTeleportTutorialDone)
        guideTo("Yaaay!\nTap on Let's Go & help Bite take\ncandies to the shop!", *startItem, Mood::Start);
    choose(kBite);
}

void PuffSelectionScene::candyButtonClicked()
{
    if (moodCheck(Mood::Free))
        choose(kCottie);
}

void PuffSelectionScene::choose(const Creature& creature)
{
    // The exchange returns the earlier choice, so tapping the same creature again neither redraws
    // nor blinks the buttons, but still fills the pocket.
    if (std::exchange(chosen, &creature) != &creature) {
        biteItem->setChosen(chosen == &kBite);
        cottieItem->setChosen(chosen == &kCottie);
        blinkItem(chosen == &kBite ? biteItem : cottieItem);
    }
    playClick();
    autoFillButtonClicked();
}

void PuffSelectionScene::autoFillButtonClicked()
{
    // The filling reads localDemand, so it has to be brought up to date first.
    getLocalDemandCopy();
    fillPocketRecursive();
}

void PuffSelectionScene::getLocalDemandCopy()
{
    for (Child& child : gameManager().children)
        child.localDemand = child.demand;
}

void PuffSelectionScene::fillPocketRecursive()
{
    // Ends because every pass that returns true has raised pocketTotal, which cannot pass the
    // capacity.
    while (autoFillRecursive()) {
    }
}

/// One candy of each kind that is in storage and still wanted, while there is room. False if none.
bool PuffSelectionScene::autoFillRecursive()
{
    const int before = pocketTotal;
    // One candy of a kind at a time spreads the room evenly: with a capacity of 4, kinds wanted 3
    // and 2 times end up with 2 each.
    for (const Child& child : gameManager().children) {
        Candy& candy = *child.favoriteCandy;
        // A demand of 5 with 2 transported and 4 in storage gives min(3, 4) = 3. If more were
        // transported than demanded, the result is negative and nothing is added.
        const int wanted = std::min(child.localDemand - candy.transportedCount, candy.createdCount);
        if (pocketTotal < chosen->capacity && candy.pocketCount < wanted) {
            ++candy.pocketCount;
            ++pocketTotal;
        }
    }
    return pocketTotal > before;
}

void PuffSelectionScene::startButtonClicked(MenuItem& button)
{
    if (!moodCheck(Mood::Start))
        return;
    // If the coins fall short, the message that checkCoins shows turns touches on again when it
    // calls back.
    disableTouches();
    blinkItem(&button);
    playClick();
    if (!checkCoins(chosen->fee))
        return;

    // Going home during the white fade would leave the fee paid for nothing.
    disableMenu();
    GameManager& game = gameManager();
    // The trip made during the tutorial is free.
    if (game.isTeleportTutorialDone)
        spendCoins(chosen->fee);
    GoogleAnalyticsX::GA_sendEvent("Game_Play", "Selection", fmt::format("PuffName: {}", chosen->name));
    // Added before startPuff reads the XP level to pick the level to play.
    game.xpClass.addXp(chosen->xp);
    game.selectedCreature = chosen->type;
    logLine("SelectedCharacter in PuffSelection: {}", chosen->logName);
    GoogleAnalyticsX::GA_sendEvent("Game_Play", "Selection", "Play");
    whiteOut(*this, 100, startPuff);
}

void PuffSelectionScene::startPuff()
{
    spriteFrameCache().clear();
    GameManager& game = gameManager();
    // At XP level 5 the index is 4, 3 or 2. At XP level 1 it is 0, -1 or -2, which the clamp turns
    // into 0; the clamp needs at least one level to exist.
    const int index = game.xpClass.level - randomBelow(kLevelChoices) - 1;
    game.selectedLevel = &game.levelsInfo[std::clamp(index, 0, game.levelsCount - 1)];
    game.difficulty = Difficulty::Easy;
    fadeToScreen(LevelLayer::scene());
}

// Pays to have the stored candies delivered without playing a level. The XP is the same whichever
// creature is chosen.
void PuffSelectionScene::skipButtonClicked(MenuItem& button)
{
    if (!moodCheck(Mood::Free))
        return;
    blinkItem(&button);
    playClick();
    if (!checkCoins(kSkipPrice))
        return;
    spendCoins(kSkipPrice, "AutoTeleport");
    gameManager().xpClass.addXp(kSkipXp);
    gameManager().deliverStoredCandies();
    fadeToHub();
}

// Shows the coin message itself when the price is too high, so a caller only has to stop on false.
bool PuffSelectionScene::checkCoins(int price)
{
    if (gameManager().playerState.canAfford(price))
        return true;
    disableTouches();
    CoinMessage::create([this] { enableTouches(); })->showOn(this, 300);
    return false;
}

void PuffSelectionScene::flavorClickedCallBack(MenuItem& button, Candy& candy)
{
    if (!moodCheck(Mood::Flavor))
        return;
    // Packing by hand is limited by room and storage but not by demand, unlike the automatic
    // filling.
    if (pocketTotal >= chosen->capacity) {
        addSpeachBubble(button);
    } else if (candy.pocketCount < candy.createdCount) {
        ++candy.pocketCount;
        ++pocketTotal;
    }
}

void PuffSelectionScene::resetButtonClicked(MenuItem& button)
{
    if (!moodCheck(Mood::Free))
        return;
    button.run(sequence({scaleTo(0.1f, 0.8f), scaleTo(0.1f, 0.75f)}));
    playClick();
}

void PuffSelectionScene::resetPocketCount()
{
    // The counts and their total must be cleared together, or the room left would be reckoned
    // wrongly.
    for (Candy& candy : gameManager().candies)
        candy.pocketCount = 0;
    pocketTotal = 0;
}

void PuffSelectionScene::addSpeachBubble(MenuItem& button)
{
    // Only one bubble is kept, so an earlier one goes before the new one is placed.
    removeSpeachBubble();
    speechBubble = button.place(kFolder + "speech_bubble.png", {0.9f, 1}, 30);
    speechBubble->place(makeLabel("Opps!\n I am Full", 25), {0.5f, 0.62f});
    soundManager().playVoiceOver("Sounds/vo_full.wav");
}

void PuffSelectionScene::removeSpeachBubble()
{
    // The pointer is cleared as the bubble goes, so a second call does nothing.
    if (speechBubble)
        std::exchange(speechBubble, nullptr)->removeFromParent();
}

void PuffSelectionScene::addLogo()
{
    Sprite* title = background->place(kFolder + "title.png", {0.45f, 0.7f}, 11);
    title->setScale(0.9f);
    title->run(ActionsManager::getRepeatingScaleAction(0.5f, 0.9f, 0.95f));
}

} // namespace lolly
