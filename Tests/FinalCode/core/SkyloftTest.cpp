/*
 * Checks the start-up calls to the host, the pausing of the music in the background, and the
 * switch of the display between the menu and level set-ups. What the host was asked to do is read
 * from the recorder. Each device runs in its own process, so that no display settings carry over
 * to the next.
 */
#include "core/Skyloft.h"

#include "core/GameManager.h"
#include "scene/Director.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using StartUp = GameTest;

TEST_F(StartUp, StartsTheServicesInOrderAndShowsTheSplash)
{
    launchGame();

    // Screen reports are left out; the order of the rest must match exactly. The two GASendEvent
    // calls are the ad requests checked below, and both come before cacheInterstitial.
    std::vector<std::string> methods;
    for (const HostCall& call : recorded.hostCalls)
        if (call.method != "GASendScreenMeasure")
            methods.push_back(call.method);
    EXPECT_THAT(methods,
                ElementsAre("signIn", "GAStartServices", "GASendEvent", "GASendEvent", "setAppId",
                            "setAppSignature", "startSession", "cacheInterstitial", "cacheMoreApps"));
    EXPECT_THAT(recorded.callsOf("GAStartServices"), ElementsAre("UA-31470258-9"));
    EXPECT_THAT(events(), ElementsAre("Monetization|Ad_Requested|Interstitial_Requested_AdMob",
                                      "CrossPromotion|Ad_Requested|Interstitial_Requested_Chartboost"));
    EXPECT_EQ(screen(), "SplashScene");
}

TEST_F(StartUp, TheBackgroundHoldsTheMusicAndReturningKeepsAMutedOneHeld)
{
    launchPlain();
    enterBackground();
    EXPECT_TRUE(recorded.isMusicPaused);
    enterForeground();
    EXPECT_FALSE(recorded.isMusicPaused);

    gameManager().isMusicOn = false;
    // With the music switched off, a resume on return would clear this flag and fail the test.
    recorded.isMusicPaused = true;
    enterBackground();
    enterForeground();
    EXPECT_TRUE(recorded.isMusicPaused);
}

TEST_F(StartUp, EachDeviceGetsItsLevelSetUpAndTheMenusBack)
{
    struct Device {
        Size frame;
        Size levelSize;
        float levelScale;
        float pixelsPerMeter;
    };
    // The 1024 x 768 set-up goes with 64 pixels per metre, the smaller ones with 32. Frames of 800
    // x 480 and 800 x 400 share a level size but differ in scale, 2 against 1.
    for (const Device& device :
         {Device{{1280, 800}, {1024, 768}, 1, 64}, Device{{1024, 600}, {1024, 768}, 1, 64},
          Device{{960, 540}, {568, 320}, 2, 32}, Device{{800, 480}, {480, 320}, 2, 32},
          Device{{480, 320}, {480, 320}, 2, 32}, Device{{800, 400}, {480, 320}, 1, 32}})
        inOwnProcess([&] {
            SCOPED_TRACE(device.frame);
            options.frameSize = device.frame;
            launchPlain();

            Skyloft::setPuffyDirector();
            EXPECT_EQ(director().windowSize(), device.levelSize);
            EXPECT_EQ(director().contentScale(), device.levelScale);
            EXPECT_EQ(Skyloft::getPixelsPerMeter(), device.pixelsPerMeter);

            // Must undo the whole level set-up: the window is the frame again and the scale
            // follows the height alone, 710 / 800 = 0.8875 on the first device.
            Skyloft::setBrambleDirector();
            EXPECT_EQ(director().windowSize(), device.frame);
            EXPECT_FLOAT_EQ(director().contentScale(), 710 / device.frame.height);
        });
}

} // namespace

} // namespace lolly
