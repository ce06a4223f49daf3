/*
 * Builds the furniture that screens share and keeps the pointers through which it is later
 * changed. A screen's init() runs the base init() and then setBackground(), since builders such as
 * addCrossButton() and setNavButtons() take their parent and their fractions from the background.
 * Home, next and back lead through virtual handlers that a screen can override. Settings menu,
 * progress bar, spotlight and HUD bar are optional: their pointers stay null until asked for, and
 * the methods that change them check for that.
 */
#include "screens/BaseScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "bridges/ScreenshotX.h"
#include "core/ActionsManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "screens/ScoreLayer.h"
#include "screens/SettingsMenu.h"
#include "screens/Spotlight.h"

namespace lolly {

namespace {

constexpr auto kSource = "Code/FinalCode/BaseScene";

// On the background. What lies above the spotlight stays bright.
constexpr int kDimmerZ = 12;
constexpr int kSpotlightZ = 50;
constexpr int kNavigationZ = 150;
constexpr int kHudZ = 200;
constexpr int kSettingsZ = 600;

} // namespace

void BaseScene::init()
{
    Layer::init();
    gameManager().playerState.isMainMenuScene = false;
}

void BaseScene::setBackground(const std::string& picture)
{
    background = add(picture, director().windowSize().center());
    backgroundSize = background->size();
}

// The base version only reports an error, so a screen that calls setNavButtons() overrides this
// and prevBtnPressed().
void BaseScene::nextBtnPressed()
{
    showAssertError(kSource, "nextBtnPressed", 250);
}

void BaseScene::prevBtnPressed()
{
    showAssertError(kSource, "prevBtnPressed", 255);
}

void BaseScene::onHomeButtonClicked()
{
    goHome();
    playClick();
}

void BaseScene::onCameraButtonClicked()
{
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Share", "Picture");
    soundManager().playCamera();

    const auto takePhoto = [] {
        logLine("Photo Taken");
        const Size window = director().windowSize();
        ScreenshotX::saveScreenshotToGallery("lolly_vale", window.width, window.height);
    };
    // The photo waits until the flash has faded for a second, so that the white layer does not
    // cover the picture, and only then is the layer removed.
    auto* flash = add(ColorLayer::create(kWhite, kOpaque), 99);
    flash->run(sequence({fadeOut(1), takePhoto, removeSelf()}));
}

void BaseScene::addBaseButtons()
{
    const Point hinge = background->at(0.15f, 0.87f);
    auto* strip = Sprite::create("BaseScene/base_menu.png");
    background->add(strip, {strip->width() / 2, hinge.y}, kSettingsZ);

    settingsMenu = SettingsMenu::create(
        hinge, [this] { onHomeButtonClicked(); }, [this] { onCameraButtonClicked(); });
    background->add(settingsMenu, kSettingsZ + 1);
}

void BaseScene::enableMenu()
{
    if (settingsMenu)
        settingsMenu->setEnabled(true);
}

void BaseScene::disableMenu()
{
    if (settingsMenu)
        settingsMenu->setEnabled(false);
}

Menu* BaseScene::addCrossButton(const std::string& folder, MenuItem::Handler handler)
{
    auto* strip = Sprite::create(folder + "/cross_base.png");
    // The strip's centre lies half its width left of the corner and 0.65 of its height below the
    // top, so the right edge is flush and 0.15 of the height stays free above it.
    background->add(strip, background->at(1, 1) - strip->at(0.5f, 0.65f));
    auto* cross = makeButton(folder + "/cross_button.png", strip->at(0.22f, 0.5f), std::move(handler));
    return strip->add(Menu::create({cross}), 10);
}

void BaseScene::setNavButtons(bool showNext)
{
    nextItem =
        makeButton("BaseScene/button_next.png", background->at(0.8f, 0.15f), [this] { nextBtnPressed(); });
    nextItem->setVisible(showNext);
    backItem =
        makeButton("BaseScene/button_back.png", background->at(0.2f, 0.15f), [this] { prevBtnPressed(); });
    navMenu = background->add(Menu::create({nextItem, backItem}), kNavigationZ);
}

void BaseScene::showNextScene()
{
    // Needs setNavButtons() first. The resting place is read before the swing starts and becomes
    // one end of it.
    const auto [x, y] = nextItem->position();
    nextItem->setVisible(true);
    nextItem->run(ActionsManager::getRepeatingToFroAction(x, x + GameManager::getWidthAdjustedPoint(20), y));
    runParticles(background, {x, y});
    soundManager().playShimmerSound();
}

void BaseScene::addProgressBar()
{
    if (emptyBar)
        emptyBar->removeFromParent();
    emptyBar = Sprite::create("Common/empty_bar.png");
    // With a bar 40 wide, the centre lies 40 from the window's right edge, which leaves a gap of
    // 20.
    add(emptyBar, director().windowSize().at(1, 0.5f) - emptyBar->at(1, 0), 2);
    progressTimer = ProgressTimer::create("Common/fill_bar.png", ProgressTimer::Fill::FromBottom);
    emptyBar->place(progressTimer, {0.5f, 0.6f});
}

void BaseScene::runProgressBar(float seconds, float fromPercent, float toPercent)
{
    if (progressTimer)
        progressTimer->run(progressFromTo(seconds, fromPercent, toPercent));
}

void BaseScene::setProgressPercentage(float delta)
{
    if (progressTimer)
        progressTimer->setPercentage(progressTimer->percentage() + delta);
}

void BaseScene::runParticles(Node* parent, Point point)
{
    auto* stars = parent->add(ParticleSystem::createBurst("Particles/ColoredStars.plist", 0.2f), point, 20);
    stars->setScale(1 / director().contentScale());
}

void BaseScene::moveInBound(Node* sprite, Point point) const
{
    // On a background of 1000 by 600 the box spans 250 to 750 and 210 to 390, so the point (900,
    // 100) becomes (750, 210).
    const Rect box{backgroundSize.at(0.25f, 0.35f),
                   {0.5f * backgroundSize.width, 0.3f * backgroundSize.height}};
    sprite->setPosition(box.clamp(point));
}

void BaseScene::dimBackground()
{
    background->add(ColorLayer::create(kBlack, 0, backgroundSize), kDimmerZ)->run(fadeTo(0.75f, 100));
}

void BaseScene::showBlackLayer(Point point, bool vertical)
{
    // Only one spotlight is tracked, so the old one must go before the pointer is overwritten, or
    // it could no longer be removed.
    removeBlackLayer();
    spotlight = background->add(Spotlight::create(backgroundSize, point, vertical), kSpotlightZ);
}

void BaseScene::removeBlackLayer()
{
    if (spotlight)
        std::exchange(spotlight, nullptr)->removeFromParent();
}

bool BaseScene::isInSpotlight(Point point) const
{
    return spotlight && spotlight->hole().contains(point);
}

void BaseScene::addHudLayer(bool showMap)
{
    // A second call changes nothing, not even showMap, and so starts no second timer.
    if (hudLayer)
        return;
    hudLayer = ScoreLayer::create(showMap);
    background->add(hudLayer, background->at(1, 1) - hudLayer->at(0.5f, 1), kHudZ);
    schedule("updateHudBar", 1, 0.1f, [this] { updateHudBar(); });
}

void BaseScene::updateHudBar()
{
    if (!hudLayer)
        return;
    const auto& game = gameManager();
    const XPClass& experience = game.xpClass;
    // 30 of 120 XP gives 25. The casts keep the division from dropping the fraction, and xpNeeded
    // must not be zero.
    const float percent = 100 * static_cast<float>(experience.xp) / static_cast<float>(experience.xpNeeded);
    hudLayer->updateXpBar(experience.xp, percent, experience.level);
    hudLayer->updateCoinsLabel(game.playerState.coins);
    hudLayer->updateHappyMeter(game.happyMeter);
}

} // namespace lolly
