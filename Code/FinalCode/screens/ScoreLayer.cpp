/*
 * Builds the bar's labels and meters and lets its owner refresh them. The constructor reads coins,
 * level and XP once; later changes show only when they are passed to the update methods. It sets
 * no percentage on the two meters, so their fill reflects the game only after updateXpBar() and
 * updateHappyMeter() have been called.
 */
#include "screens/ScoreLayer.h"

#include "core/GameManager.h"
#include "screens/Navigation.h"

namespace lolly {

namespace {

constexpr float kIconY = 0.525f;
constexpr Color kXpYellow{252, 255, 0};

void mapScreenButtonCallback()
{
    fadeToHub();
}

} // namespace

ScoreLayer::ScoreLayer(bool showMap) : background(Sprite::create("ScoreLayer/background.png"))
{
    setSize(background->size());
    setAnchor(kCenter);
    place(background, kCenter);

    if (showMap) {
        mapItem = MenuItem::create("Common/map.png", mapScreenButtonCallback);
        // The negative x hangs the button off the strip's left end: a width of 100 puts it at -60.
        mapItem->setPosition({-0.6f * mapItem->width(), 0.5f * height()});
        background->add(Menu::create({mapItem}), 2);
    }

    const auto& game = gameManager();
    background->place("ScoreLayer/coin_icon.png", {0.05f, kIconY}, 1);
    coinsLabel = background->place(makeLabel(std::to_string(game.playerState.coins), 25), {0.0915f, 0.55f});
    coinsLabel->setAnchor(kLeftMiddle);

    auto* xpIcon = background->place("ScoreLayer/xp_bar/xp_icon.png", {0.32f, kIconY}, 2);
    levelLabel = xpIcon->place(makeLabel(std::to_string(game.xpClass.level), 20, kWhite), {0.48f, 0.5f});
    xpProgress = addBar(*xpIcon, 0.656f, "ScoreLayer/xp_bar/bar.png", "ScoreLayer/xp_bar/filled.png");
    xpLabel = makeLabel(std::to_string(game.xpClass.xp), 20, kXpYellow);
    // The label goes on the frame, the fill's parent, at a z that keeps it above the fill.
    xpProgress->parent()->place(xpLabel, {0.2f, 0.5f}, 3)->setAnchor(kLeftMiddle);

    auto* happyIcon = background->place("ScoreLayer/happy_meter/happy_icon.png", {0.58f, kIconY}, 2);
    happyProgress =
        addBar(*happyIcon, 0.69f, "ScoreLayer/happy_meter/base.png", "ScoreLayer/happy_meter/filled.png");
}

ProgressTimer* ScoreLayer::addBar(const Node& icon, float offset, const std::string& frame,
                                  const std::string& fill)
{
    auto* base = Sprite::create(frame);
    // A frame 200 wide with an offset of 0.656 lands 131.2 to the right of the icon, at the same
    // height.
    background->add(base, icon.position() + base->at(offset, 0));
    return base->place(ProgressTimer::create(fill, ProgressTimer::Fill::FromLeft), kCenter);
}

void ScoreLayer::updateXpBar(int xp, float percent, int level)
{
    xpProgress->run(progressTo(0.1f, percent));
    xpLabel->setText(std::to_string(xp));
    levelLabel->setText(std::to_string(level));
}

void ScoreLayer::updateCoinsLabel(int coins)
{
    coinsLabel->setText(std::to_string(coins));
}

void ScoreLayer::updateHappyMeter(float percent)
{
    // Jumps straight to the value, while the XP bar glides there in 0.1 seconds.
    happyProgress->setPercentage(percent);
}

} // namespace lolly
