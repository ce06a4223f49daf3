/*
 * Starts the game, saves and resumes it as the app leaves and returns, and switches the director
 * between the menu and level set-ups. Launch prepares the daily bonus, the display and the
 * services before it runs the splash scene. Going to the background and coming back mirror each
 * other: music follows its switch, and the game clock and saved game are touched only once the
 * tutorial is done.
 */
#include "core/Skyloft.h"

#include "base/Log.h"
#include "bridges/BrambleAdServiceX.h"
#include "bridges/GameCenter.h"
#include "bridges/GoogleAnalyticsX.h"
#include "core/DailyBonus.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/SoundManager.h"
#include "files/Files.h"
#include "scene/Director.h"
#include "screens/SplashScene.h"

namespace lolly {
namespace {

constexpr float kMenuArtHeight = 710;
constexpr Size kTabletLevelSize{1024, 768};
constexpr Size kPhoneLevelSize{480, 320};
constexpr Size kWidePhoneLevelSize{568, 320};

void startServices()
{
    GameCenter::signIn();
    GoogleAnalyticsX::GA_initServices(setting("AnalyticsTrackingId"));

    BrambleAdServiceX& adverts = BrambleAdServiceX::sharedBrambleAdServiceX();
    adverts.BAS_Initialize();
    adverts.BAS_InitInterstitial(kPlacementGameStart);
    adverts.BAS_InitInterstitial(kPlacementGameEnd);
    adverts.BAS_CB_InitMoreApps();
}

} // namespace

void Skyloft::onLaunch()
{
    LoomApp::onLaunch();
    for (Candy& candy : gameManager().candies)
        DailyBonus::dailyLoginBouns().addBonusItem(candy);

    // Must come before setBrambleDirector(), which takes its design resolution from here.
    gameManager().designSize = director().frameSize();
    setBrambleDirector();
    files().setResourceDirectory("Images");
    startServices();
    runScene(SplashScene::scene());
}

void Skyloft::onBackground()
{
    LoomApp::onBackground();
    GameManager& game = gameManager();
    if (game.isMusicOn)
        soundManager().pauseBackgroundMusic();
    logLine("goes to background");
    if (game.isTutorialDone) {
        // The clock is stopped before the save, so that the game is written at rest.
        game.stopGameTime();
        game.saveRunningGame();
    }
}

void Skyloft::onForeground()
{
    LoomApp::onForeground();
    GameManager& game = gameManager();
    if (game.isMusicOn)
        soundManager().resumeBackgroundMusic();
    logLine("goes to Running state");
    if (game.isTutorialDone) {
        game.generateRemainingCandies(true);
        game.startGameTime();
        game.loadHappyTime();
    }
}

void Skyloft::setBrambleDirector()
{
    // On a frame 1420 high the scale is 0.5, so a picture of 710 pixels covers 1420 points.
    director().setContentScale(kMenuArtHeight / director().frameSize().height);
    director().setDesignResolution(gameManager().designSize);
}

void Skyloft::setPuffyDirector()
{
    // Read before the design resolution changes below; the scale test and the log both use this
    // earlier size.
    const Size window = director().windowSize();
    // The tablet test comes first, so a tablet keeps its own size even if is16x9() holds as well.
    const Size design = isTablet() ? kTabletLevelSize : is16x9() ? kWidePhoneLevelSize : kPhoneLevelSize;
    // A tablet is doubled only when the window is at most 512 wide, since 1024 / 512 is 2. Other
    // devices go by their class alone.
    const bool isDoubled = isTablet() ? design.width / window.width >= 2
                                      : isHD() || is16x9() || is4x3() || is5x3() || is3x2() || is8x3();
    director().setDesignResolution(design);
    director().setContentScale(isDoubled ? 2 : 1);
    logLine("WinSize {:.0f}x{:.0f}, Skyloft design res {:.0f}x{:.0f}, scale factor {:.0f}", window.width,
            window.height, design.width, design.height, director().contentScale());
}

} // namespace lolly
