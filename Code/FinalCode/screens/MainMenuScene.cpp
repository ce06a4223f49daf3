/*
 * Sets the hub going and answers its taps, popups and changes of scene. Two gates hold input back:
 * the mood, set by the tour, decides which places may be entered, and the touch switch turns the
 * whole hub off while a popup is open or a scene is fading in. Popups opened through
 * yieldToPopup() are counted, and enableTouches() does nothing until the count is back at zero.
 */
#include "screens/MainMenuScene.h"

#include "bridges/BrambleAdServiceX.h"
#include "bridges/BrambleNotificationsX.h"
#include "bridges/GameCenter.h"
#include "bridges/GoogleAnalyticsX.h"
#include "core/DailyBonus.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "factory/FlavorSelection.h"
#include "levels/PuffSelectionScene.h"
#include "screens/CandyCard.h"
#include "screens/CandyStorageScene.h"
#include "screens/DailyBonusBoard.h"
#include "screens/DailyBonusMessage.h"
#include "screens/ExitDialog.h"
#include "screens/LevelUpPopup.h"
#include "screens/MissionsScene.h"
#include "screens/RestaurantScene.h"
#include "screens/StaticTutorial.h"
#include "screens/StatsLayer.h"
#include "screens/TitleIntro.h"

namespace lolly {

namespace {

// Above the map's menu at 10 and its ornaments at 12, leaving 14 for the dimmer of showStats().
constexpr int kMapPopupZ = 15;
/// A minute after the next bonus is due.
constexpr int kReminderSeconds = 24 * 60 * 60 + 60;

} // namespace

// The layout calls depend on each other in this order, and all three menus must exist before
// touches are switched off or on.
void MainMenuScene::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Home Screen");
    auto& game = gameManager();
    game.playerState.isMainMenuScene = true;

    setBackground("0_MainMenuScene/background.png");
    setMenuButtons();
    addResutrantStats();
    setButtons();
    addHudLayer(false);
    addBaseButtons();
    background->add(ParticleSystem::create("Particles/endgameParticle.plist"), background->position(), 50);
    schedule("updateResutrantStats", 1, [this] { updateResutrantStats(); });

    // The first time, the title plays with the hub switched off and starts the game when it ends;
    // later visits start at once.
    if (std::exchange(game.isTitleShown, true)) {
        startGame();
    } else {
        disableTouches();
        TitleIntro::play(*background, [this] { startGame(); });
        game.checkAfterFisrtSession();
    }
    AdsDelayCallback();
}

// The tutorial check comes first because it sets the mood that the buttons obey. The bonus and the
// level popup may both open here, one over the other.
void MainMenuScene::startGame()
{
    checkTutorial();
    enableTouches();
    auto& game = gameManager();
    if (game.isTutorialDone)
        giveDailyBonus();
    if (std::exchange(game.isLevelUpPending, false))
        announceLevel();
}

void MainMenuScene::giveDailyBonus()
{
    // An empty result means that no bonus is due, so neither the reminder nor the popup follows.
    const auto message = DailyBonus::dailyLoginBouns().checkDailyBonus();
    if (!message)
        return;
    BrambleNotificationsX::BN_setupLocalNotifications("Lolly Vale", "Collect your daily bonus NOW!",
                                                      kReminderSeconds);
    DailyBonusMessage::create(*message, yieldToPopup())->showOn(this, 103);
}

void MainMenuScene::announceLevel()
{
    LevelUpPopup::create(yieldToPopup())->growOn(background, kMapPopupZ, 0.25f);
    GameCenter::postScore("Lollyvale_Leaderboard", gameManager().xpClass.level);
}

// Counts visits to the hub. A counter of 5 drops to 4 and nothing happens; on the next visit it
// drops to 3, an ad is requested and the counter starts over. The two placements take turns.
void MainMenuScene::AdsDelayCallback()
{
    auto& game = gameManager();
    if (--game.adsDelayCounter > 3)
        return;
    game.adsDelayCounter = GameManager::kAdsDelay;
    const char* placement = game.isGameEndAdNext ? kPlacementGameEnd : kPlacementGameStart;
    BrambleAdServiceX::sharedBrambleAdServiceX().BAS_ShowInterstitial(placement);
    game.isGameEndAdNext = !game.isGameEndAdNext;
}

void MainMenuScene::factoryButtonCallBack()
{
    if (moodCheck(Mood::Factory))
        goTo(FlavorSelection::scene());
}

void MainMenuScene::storageButtonCallBack()
{
    if (moodCheck(Mood::Storage))
        goTo(CandyStorageScene::scene());
}

void MainMenuScene::resturantButtonCallBack()
{
    if (!moodCheck(Mood::Restaurant))
        return;
    // The board's visibility serves as the state here: checkForCandy() shows it when no child can
    // be fed.
    if (noCandyBoard->isVisible()) {
        soundManager().playSfx("Sounds/no_candy.wav");
        blinkItem(noCandyBoard, 1.3f);
    } else {
        goToResturant();
    }
}

void MainMenuScene::goToResturant()
{
    goTo(RestaurantScene::scene());
}

void MainMenuScene::puffButtonCallBack()
{
    if (!moodCheck(Mood::Creature))
        return;
    GoogleAnalyticsX::GA_sendEvent("Networking", "Share", "Rate");
    goTo(PuffSelectionScene::scene());
}

void MainMenuScene::tutorialButtonCallBack()
{
    if (!moodCheck(Mood::Free))
        return;
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Tutorial");
    goTo(StaticTutorial::scene());
}

void MainMenuScene::leaderBoardButtonCallBack()
{
    playClick();
    if (!moodCheck(Mood::Free))
        return;
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Leaderboard");
    GameCenter::showScores();
}

void MainMenuScene::moreFunButtonCallBack()
{
    BrambleAdServiceX::sharedBrambleAdServiceX().BAS_CB_ShowMoreApps();
    GoogleAnalyticsX::GA_sendEvent("CrossPromotion", "More Apps", "Button");
}

void MainMenuScene::dailyButtonCallBack()
{
    if (!moodCheck(Mood::Free))
        return;
    GoogleAnalyticsX::GA_sendEvent("Daily Bonus", "Click", "DB_Button");
    DailyBonusBoard::create(yieldToPopup())->growOn(this, 3, 0.5f, 0.75f, ease::elasticOut(0.5f));
    playClick();
}

void MainMenuScene::missionButtonCallBack()
{
    if (moodCheck(Mood::Free))
        goTo(MissionsScene::scene());
}

// Input goes off first, so that a second tap during the fade cannot start another change of scene.
void MainMenuScene::goTo(Scene* scene)
{
    disableTouches();
    fadeToScreen(scene);
    playClick();
}

// The demand board is no menu item, so its taps are found by hand, in the background's
// coordinates. During the tour's board step a tap moves the tour on; in free play it opens the
// stats; in other moods it does nothing.
void MainMenuScene::ccTouchesBegan(Touches touches)
{
    if (!demandBoard->boundingBox().contains(background->toLocal(touches.front().location)))
        return;
    if (mood == Mood::DemandBoard)
        leadToFactory();
    else if (mood == Mood::Free)
        showStats();
}

void MainMenuScene::showStats()
{
    playClick();
    Node* dimmer = background->add(ColorLayer::create(kBlack, 150, backgroundSize), kMapPopupZ - 1);
    // Handed to the close handler, so the dimmer goes before the hub's input returns.
    const auto removeDimmer = [dimmer] { dimmer->removeFromParent(); };
    StatsLayer::create(yieldToPopup(removeDimmer))->growOn(background, kMapPopupZ, 0.25f, 0.25f, nullptr);
}

// The flag keeps repeated presses from stacking dialogs. It is cleared when the player stays.
void MainMenuScene::onBackKey()
{
    if (!std::exchange(isExitDialogShown, true))
        ExitDialog::create(yieldToPopup([this] {
            isExitDialogShown = false;
        }))->growOn(this, 105, 0, 0.75f, ease::backInOut);
}

// Call the returned handler exactly once for each popup, or the count goes wrong. With the bonus
// and level popups open the count is 2: closing one leaves 1 and the hub stays off, closing the
// other gives 0 and wakes it.
std::function<void()> MainMenuScene::yieldToPopup(std::function<void()> onClosed)
{
    disableTouches();
    ++openPopups;
    return [this, onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed();
        --openPopups;
        enableTouches();
    };
}

// The menus are switched separately from the scene's own touches, which serve the demand board.
void MainMenuScene::disableTouches()
{
    setTouchEnabled(false);
    for (Menu* menu : {hubMenu, rightBarMenu, leftBarMenu})
        menu->setEnabled(false);
}

void MainMenuScene::enableTouches()
{
    // Popups may lie one over another; the hub wakes when the last has closed.
    if (openPopups > 0)
        return;
    setTouchEnabled(true);
    for (Menu* menu : {hubMenu, rightBarMenu, leftBarMenu})
        menu->setEnabled(true);
}

} // namespace lolly
