/*
 * Runs the screen around one level: it builds the level with its HUD and controls, records finger
 * positions for it, and lays black overlays over it for pausing, winning and losing. One fade
 * layer, found by its tag, decides where a new touch goes: while it exists the touch is tested
 * against the overlay's buttons, otherwise it reaches the level. A win stores its stars as soon as
 * it is shown, but coins, candies and experience are handed over only when the next button is
 * pressed.
 */
#include "levels/LevelLayer.h"

#include "audio/Audio.h"
#include "base/Text.h"
#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/Payments.h"
#include "core/Skyloft.h"
#include "core/SoundManager.h"
#include "files/UserDefaults.h"
#include "levels/ControlsLayer.h"
#include "levels/Creature.h"
#include "levels/HudLayer.h"
#include "levels/Level.h"
#include "levels/Player.h"
#include "screens/Navigation.h"
#include "screens/Widgets.h"

namespace lolly {

namespace {

constexpr const char* kCurrentLevelKey = "currentLevel";

enum Tag { kFadeLayerTag = 2, kHomeButtonTag = 10, kRestartButtonTag, kNextButtonTag, kContinueButtonTag };
enum ZOrder { kOverlayContentZ = 5, kOverlayCountZ = 7, kOverlayZ = 900, kLeavingZ = 1000 };
constexpr int kFadingActionTag = 1;

void deliverCandies()
{
    for (const Candy& candy : gameManager().candies) {
        if (candy.createdCount > 0)
            missionManager().missionListener({&candy, candy.createdCount, kEventDeliver});
    }
    gameManager().deliverStoredCandies();
}

/// The overlay is larger than the window, so its content is placed by fractions of the window.
Sprite* addPicture(Layer& overlay, const std::string& picture, Point place, int z = kOverlayContentZ)
{
    // In a window of 1000 by 600, the place {0.35, 0.25} is the point (350, 150).
    return overlay.add("Layers/" + picture, director().windowSize().at(place.x, place.y), z);
}

void fadeInSlowly(Sprite* picture)
{
    picture->setOpacity(0);
    picture->run(fadeIn(1.5f));
}

void addHomeAndRestart(Layer& overlay)
{
    addPicture(overlay, "Buttons/home_button.png", {0.35f, 0.25f})->setTag(kHomeButtonTag);
    addPicture(overlay, "Buttons/restart_button.png", {0.65f, 0.25f})->setTag(kRestartButtonTag);
}

void addWinnings(Layer& overlay, int stars)
{
    const Sprite* coin = addPicture(overlay, "LevelEnd/coin.png", {0.38f, 0.5f}, kOverlayCountZ);
    Label* count = makeAdjustedLabel(fmt::format("x {}", stars), 150);
    count->setAnchor({0, 0.5f});
    // Half the coin's width to the right of its position; the label is anchored at its left edge,
    // so longer numbers grow away from the coin.
    overlay.add(count, coin->position() + coin->at(0.5f, 0), kOverlayCountZ);
    addPicture(overlay, "Buttons/restart_button.png", {0.25f, 0.25f})->setTag(kRestartButtonTag);
    addPicture(overlay, "Buttons/next_level.png", {0.75f, 0.25f})->setTag(kNextButtonTag);
}

} // namespace

Scene* LevelLayer::scene()
{
    Scene* scene = Scene::create(make<LevelLayer>());
    GoogleAnalyticsX::GA_sendScreenMeasurement("Puff_Play Selection");
    return scene;
}

LevelLayer& LevelLayer::parentOf(const Node& node)
{
    LoomAssert(node.parent(),
               "Attempting to call Level's getLevelLayer before it's been added to the parent/child tree");
    auto* screen = dynamic_cast<LevelLayer*>(node.parent());
    LoomAssert(screen, "Failed to get LevelLayer");
    return *screen;
}

void LevelLayer::init()
{
    Skyloft::setPuffyDirector();
    setSize(director().windowSize());
    setTouchEnabled(true);
    audio().preloadEffect("Woosh.wav");
    loadLevel("");
}

void LevelLayer::loadLevel(const std::string& name)
{
    // All three are null on the first call. Later calls detach the old nodes, and the pointers
    // must be assigned again below before anything uses them.
    for (Node* old : std::initializer_list<Node*>{level, controlsLayer, hudLayer}) {
        if (old)
            old->removeFromParent();
    }

    const LevelInfo& info = *gameManager().selectedLevel;
    logLine("FileName: {}", info.mapFile);
    level = add(make<Level>(info.mapFile));
    hudLayer = add(
        HudLayer::create(info.countdownSeconds(gameManager().difficulty), [this] { pauseButtonCallback(); }),
        1);
    controlsLayer = add(ControlsLayer::create(), 1);
    // The fade below is placed at the camera position, so the camera has to reach the player
    // first.
    level->moveCamera(level->getPlayer().position());
    // The name decides only whether to fade; the map comes from the selected level.
    if (!name.empty())
        fade(false);
}

Layer* LevelLayer::fade(bool isOverlay)
{
    removeFadeLayer();
    Layer* layer = ColorLayer::create(kBlack, isOverlay ? 0 : kOpaque, director().windowSize() * 8);
    layer->setTag(kFadeLayerTag);
    layer->run(isOverlay ? fadeTo(1, 150) : sequence({fadeTo(0.33f, 0), delay(0.1f), removeSelf()}),
               kFadingActionTag);
    return add(layer, level->getCameraPosition(), kOverlayZ);
}

void LevelLayer::removeFadeLayer()
{
    if (Node* layer = childWithTag(kFadeLayerTag))
        layer->removeFromParent();
}

void LevelLayer::moveFadeLayer(Point position)
{
    if (Node* layer = childWithTag(kFadeLayerTag))
        layer->setPosition(position);
}

Layer& LevelLayer::showOverlay()
{
    // Whatever is switched off here, resumeButtonCallback must switch on again.
    hudLayer->pauseTimer();
    hudLayer->stopClaimingTouches();
    controlsLayer->disableTouches();

    Layer& overlay = *fade(true);
    Sprite* spikes = addPicture(overlay, "spikes.png", {0.5f, 0});
    spikes->setAnchor({0.5f, 0});
    fadeInSlowly(spikes);
    return overlay;
}

void LevelLayer::pauseButtonCallback()
{
    level->stopUpdates();
    level->getPlayer().getSprite()->setPaused(true);
    Layer& overlay = showOverlay();
    addPicture(overlay, "Buttons/continue_button.png", kCenter)->setTag(kContinueButtonTag);
    addHomeAndRestart(overlay);
}

void LevelLayer::resumeButtonCallback()
{
    // The buttons are children of the fade layer and disappear with it.
    removeFadeLayer();
    hudLayer->resumerTimer();
    hudLayer->claimTouches(HudLayer::kTouchPriority);
    controlsLayer->enableTouches();
    level->getPlayer().getSprite()->setPaused(false);
    level->startUpdates();
}

void LevelLayer::showLevelComplete(bool isWon)
{
    Layer& overlay = showOverlay();
    fadeInSlowly(addPicture(overlay, isWon ? "LevelEnd/level_completed.png" : "LevelEnd/level_failed.png",
                            {0.5f, 0.8f}));
    if (!isWon) {
        addHomeAndRestart(overlay);
        return;
    }
    const int stars = hudLayer->getCollectibleCount();
    // Keeps the best result: a stored 5 survives a new 3, while the overlay still shows the 3 of
    // this run.
    gameManager().selectedLevel->starsCount = std::max(gameManager().selectedLevel->starsCount, stars);
    gameManager().saveGameState();
    addWinnings(overlay, stars);
}

void LevelLayer::levelSceneButtonCallback()
{
    // Blocks further button presses while the screen turns white.
    isLeaving = true;
    whiteOut(*this, kLeavingZ, gotoMainMenu, level->getCameraPosition());
}

void LevelLayer::restartLevelButtonCallback()
{
    isLeaving = true;
    fadeToScreen(scene());
}

void LevelLayer::nextLevelButtonCallback()
{
    // Pays out and then returns to the hub. The last call sets isLeaving, which pressOverlayButton
    // checks, so a second press cannot pay again.
    deliverCandies();
    earnCoins(hudLayer->getCollectibleCount());
    gameManager().isTeleportTutorialDone = true;
    gameManager().xpClass.addXp(Creature::of(gameManager().selectedCreature).xp);
    levelSceneButtonCallback();
}

void LevelLayer::gotoMainMenu()
{
    Skyloft::setBrambleDirector();
    goHome();
}

void LevelLayer::playWoosh()
{
    soundManager().playOnce("Sounds/Woosh.wav");
}

void LevelLayer::pressOverlayButton(const Node& overlay, Point location)
{
    // Resuming removes the overlay that the loop below searches, so its entry stays last: no
    // lookup follows it.
    static constexpr std::pair<Tag, void (LevelLayer::*)()> kButtons[] = {
        {kHomeButtonTag, &LevelLayer::levelSceneButtonCallback},
        {kRestartButtonTag, &LevelLayer::restartLevelButtonCallback},
        {kNextButtonTag, &LevelLayer::nextLevelButtonCallback},
        {kContinueButtonTag, &LevelLayer::resumeButtonCallback},
    };
    // A finger still playing as the overlay comes must not press what appears under it.
    if (overlay.isRunning(kFadingActionTag))
        return;
    // The overlay follows the camera, so its space is the window's.
    for (const auto& [tag, handler] : kButtons) {
        // Null for buttons this overlay lacks; a won level, for example, has no home button.
        const Node* button = overlay.childWithTag(tag);
        if (!isLeaving && button && button->boundingBox().contains(location)) {
            gameManager().playButtonClick();
            (this->*handler)();
        }
    }
}

void LevelLayer::ccTouchesBegan(Touches touches)
{
    // This also catches touches while a new level is being uncovered; they press nothing, since
    // the fade is still running. Only the first finger of a batch can press a button.
    if (const Node* overlay = childWithTag(kFadeLayerTag))
        pressOverlayButton(*overlay, touches.front().location);
    else
        processTouches(touches, &LevelLayer::touchBegan);
}

void LevelLayer::processTouches(Touches touches, void (LevelLayer::*handler)(const Touch&))
{
    for (const Touch& touch : touches)
        (this->*handler)(touch);
}

void LevelLayer::touchBegan(const Touch& touch)
{
    level->setTouchPosition(touch.location);
    level->setTouchEnded(false);
}

void LevelLayer::touchMoved(const Touch& touch)
{
    // A zero coordinate means that no finger is recorded, so moves of a finger that the level
    // never saw begin are ignored.
    if (const Point last = level->getTouchPosition(); last.x != 0 && last.y != 0)
        touchBegan(touch);
}

void LevelLayer::touchEnded(const Touch& touch)
{
    // Records the final position first; touchBegan clears the ended flag, so the flag must be set
    // afterwards.
    touchMoved(touch);
    level->setTouchEnded(true);
}

void LevelLayer::touchCancelled(const Touch&)
{
    level->cancelTouch();
}

std::string LevelLayer::getCurrentLevel()
{
    const std::string stored = userDefaults().getString(kCurrentLevelKey);
    return stored.empty() ? defaultLevel() : stored;
}

void LevelLayer::setCurrentLevel(const std::string& name)
{
    userDefaults().setString(kCurrentLevelKey, name);
    userDefaults().flush();
}

void LevelLayer::incrementCurrentLevel()
{
    // "level09.tmx" becomes "level10.tmx", and two digits are the minimum. A name without this
    // lower-case prefix, such as the default one, counts as 0 and leads to "level01.tmx".
    constexpr std::string_view kPrefix = "level";
    const std::string name = getCurrentLevel();
    const std::int64_t number = name.starts_with(kPrefix) ? leadingInt(name.substr(kPrefix.size())) : 0;
    setCurrentLevel(fmt::format("{}{:02}.tmx", kPrefix, number + 1));
}

std::string LevelLayer::resetCurrentLevel()
{
    setCurrentLevel(defaultLevel());
    return getCurrentLevel();
}

} // namespace lolly
