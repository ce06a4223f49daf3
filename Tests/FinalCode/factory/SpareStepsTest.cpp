/*
 * Plays the rolling, cutting, baking and polishing steps by touch and checks what is then seen and
 * heard. StepTest::open() starts the game at a step, with flavor 1 unless told otherwise, `cook`
 * takes up the tools and works with them, and progress() reads the bar. The last test walks four
 * steps with three flavors and asks at the end whether any picture was missing.
 */
#include "FinalCode/factory/StepTest.h"
#include "replay/Screens.h"

namespace lolly {
namespace {

using namespace testing;

using SpareSteps = StepTest;

TEST_F(SpareSteps, RollingFlattensTheDoughInSixRoundsAndItsSoundDoesNotStutter)
{
    open("RollingScene");
    cook.take("roller.png");
    EXPECT_TRUE(sees(kHand));
    cook.rub(pixelAt(0.85, 0.5), 100);
    EXPECT_EQ(recorded.timesPlayed("Sounds/rolling.wav"), 0);

    for (int stage = 1; stage <= 6; ++stage) {
        // The rub leaves the stage just unfinished and the single move below completes it. In the
        // sixth round that move takes the bar to 99.996 and lets the Next button appear.
        cook.rub(pixelAt(0.5, 0.5), 79);
        EXPECT_TRUE(sees(fmt::format("6_RollingScene/Mixture/flavor_1/mixture_{}.png", stage)));
        EXPECT_FALSE(sees(kNextButton));
        move(pixelAt(0.5, 0.45));
        EXPECT_NEAR(progress(), 16.666 * stage, 0.01);
    }
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_FALSE(sees(kHand));
    EXPECT_EQ(recorded.timesPlayed("Sounds/rolling.wav"), 8) << "Once a second";
}

TEST_F(SpareSteps, EachCircleIsCutOnceAndThenTheDoughFallsApart)
{
    constexpr char kCut[] = "7_CuttingScene/circle_mark.png";
    const auto cutAt = [this](Point pixel) {
        cook.take("cutter.png");
        move(pixel);
        up();
        wait(3.6);
    };
    open("CuttingScene");
    wait(1.1);
    const Point top = centerOf("7_CuttingScene/circle.png", 2);
    cutAt(top);
    // Cutting the same circle again must add neither a mark nor progress. That is why cut 2 in the
    // loop reads 50 and not 75.
    cutAt(top);
    EXPECT_THAT(seen(kCut), SizeIs(1));
    EXPECT_THAT(centerOf(kCut), IsNear(top));

    for (int cut = 2; cut <= 4; ++cut) {
        EXPECT_FALSE(sees(kNextButton));
        cutAt(centerOf("7_CuttingScene/circle.png"));
        EXPECT_EQ(progress(), 25 * cut);
    }
    wait(0.6);
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_EQ(recorded.timesPlayed("Sounds/cut.wav"), 4);
    EXPECT_EQ(cook.pictureWith("mixture_"), "");
    for (int piece = 1; piece <= 4; ++piece)
        EXPECT_TRUE(sees(fmt::format("7_CuttingScene/cut/flavor_1/cut_{}.png", piece)));
}

TEST_F(SpareSteps, BakingTurnsRawCandyIntoBakedAndRings)
{
    constexpr char kRod[] = "8_BakingScene/rod.png";
    constexpr char kBaked[] = "8_BakingScene/flavor_1/baked.png";
    open("BakingScene");
    EXPECT_FALSE(sees(kRod) || sees(kBaked));

    cook.finishStep();
    EXPECT_TRUE(sees(kRod) && sees(kBaked));
    EXPECT_FALSE(sees("8_BakingScene/flavor_1/unbaked.png"));
    EXPECT_EQ(recorded.timesPlayed("Sounds/oven_end.wav"), 1);
}

TEST_F(SpareSteps, HavePicturesForEveryFlavorOfTheCandyLine)
{
    // Starts on the loop's last step, so that each openScreen() leads to a screen of another name
    // and waitForScreen() has a change to wait for.
    open("PolishScene");
    for (int flavor : {0, 1, 3}) {
        gameManager().playerState.selectedFlavor = &gameManager().flavors[flavor];
        for (const char* step : {"RollingScene", "CuttingScene", "BakingScene", "PolishScene"}) {
            openScreen(step);
            waitForScreen(step);
            cook.finishStep();
            EXPECT_NEAR(progress(), 100, 0.01) << step;
        }
    }
    EXPECT_THAT(takeMissingAssets(), IsEmpty());
}

} // namespace
} // namespace lolly
