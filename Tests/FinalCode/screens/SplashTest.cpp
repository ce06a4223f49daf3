/*
 * Follows the splash from launch to the hub by the game's clock: five numbered sounds at fixed
 * times, a touch and a back key that change nothing, then the menu with its music at about eight
 * seconds.
 */
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;
using Splash = GameTest;

TEST_F(Splash, PlaysItsFiveSoundsInTimeIgnoresThePlayerAndLeadsToTheHub)
{
    launchGame();
    tap(kPhone.center());
    back();
    wait(1.9);
    EXPECT_TRUE(sees("SplashScene/pre_splash.png"));

    // The name check raises `number`, so each round waits for one sound more than the last.
    for (int number = 1; const double due : {2.5, 3.7, 4.0, 4.5, 6.0}) {
        ASSERT_TRUE(waitUntil([&] { return std::ssize(recorded.sounds) == number; }));
        EXPECT_EQ(recorded.sounds.back(), fmt::format("Sounds/splash_{}.wav", number++));
        EXPECT_NEAR(clock.steadySeconds(), due, 0.04);
    }
    EXPECT_FALSE(sees("SplashScene/pre_splash.png"));
    EXPECT_THAT(centerOf("SplashScene/bramble_text_back.png"), IsNear(kPhone.center()));
    EXPECT_THAT(recorded.music, IsEmpty());

    waitForScreen("MainMenuScene");
    EXPECT_NEAR(clock.steadySeconds(), 8, 0.05);
    EXPECT_EQ(recorded.music, "Sounds/bgm_menu.wav");
}

} // namespace
} // namespace lolly
