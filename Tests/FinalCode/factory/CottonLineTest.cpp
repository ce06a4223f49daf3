/*
 * Plays the two steps that make cotton candy, choosing a sugar jar and spinning the floss onto the
 * stick. The sugar poured in the first step carries over as the color of the floss in the second,
 * where the floss grows with counted moves of the stick. Pouring takes time, so the next button is
 * looked for only after a wait.
 */
#include "FinalCode/factory/StepTest.h"

namespace lolly {
namespace {

using namespace testing;

using SugarStep = StepTest;
using SpinningStep = StepTest;

constexpr char kStick[] = "13_RotateScene/rotate_handle.png";
constexpr char kFloss[] = "13_RotateScene/alpha_large.png";

std::string jar(int number)
{
    return fmt::format("12_SugarScene/sugar/sugar_{}.png", number);
}

TEST_F(SugarStep, TheJarUnderTheLiftedFingerPoursAndTintsTheFloss)
{
    open("SugarScene", 2);
    drag(centerOf(jar(2)), pixelAt(0.5, 0.2));
    down(centerOf(jar(2)));
    cancel();
    wait(2);
    EXPECT_FALSE(sees(kNextButton));

    // Jar 4 pours because the finger lifts there, wherever it went down; the tap on jar 5 comes
    // too late to change that.
    drag(centerOf(jar(2)), centerOf(jar(4)));
    tapOn(jar(5));
    wait(1.3);
    EXPECT_FALSE(sees(kNextButton));
    wait(0.5);
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_THAT(seen("12_SugarScene/handle.png"), SizeIs(1));
    EXPECT_NEAR(centerOf(jar(4)).x, kPhone.width / 2, 1);
    EXPECT_THAT(particles(), Contains("Particles/sugar_particle.plist"));

    cook.leaveBy(kNextButton);
    cook.take(kStick);
    cook.rub(pixelAt(0.5, 0.3), 10);
    const Color blue{0, 114, 255};
    EXPECT_EQ(nodeOf(kFloss).color(), blue);
    EXPECT_EQ(nodeOf("13_RotateScene/white.png").color(), blue);
}

TEST_F(SpinningStep, TheFlossIsFullAfterSeventySixMovesOfTheStick)
{
    open("RotateScene", 2);
    wait(1.6);
    // A drag begun away from the stick must not grow the floss, or the 76 moves below, at 0.01
    // each, would end above 0.76.
    drag(pixelAt(0.3, 0.7), pixelAt(0.4, 0.6), 30);
    cook.take(kStick);
    cook.rub(pixelAt(0.4, 0.5), 76);
    EXPECT_NEAR(nodeOf(kFloss).scale(), 0.76, 1e-4);
    EXPECT_FALSE(sees(kNextButton));

    move(pixelAt(0.4, 0.6));
    EXPECT_TRUE(sees(kNextButton));
    cook.rub(pixelAt(0.4, 0.5), 10);
    EXPECT_NEAR(nodeOf(kFloss).scale(), 0.76, 1e-4);
    EXPECT_EQ(recorded.timesPlayed("Sounds/shimmer.wav"), 1);
}

TEST_F(SpinningStep, TheStickKeepsToTheRingAndFollowsAnyLaterFinger)
{
    open("RotateScene", 2);
    cook.take(kStick);
    up();
    down(pixelAt(0.1, 0.5));

    // Each axis is limited by itself, and a barred one keeps its last value, so the rows depend on
    // their order. From (0.6, 0.4), a finger at (0.4, 0.95) moves x to 0.4 and leaves y at 0.4.
    const std::pair<Point, Point> fingerAndStick[]{
        {{0.6, 0.6}, {0.6, 0.6}},   // in the ring
        {{0.51, 0.52}, {0.6, 0.6}}, // in the hole
        {{0.9, 0.4}, {0.6, 0.4}},   // beside the machine
        {{0.4, 0.95}, {0.4, 0.4}},  // above it
    };
    for (const auto& [finger, stick] : fingerAndStick) {
        move(pixelAt(finger.x, finger.y));
        EXPECT_THAT(nodeOf(kStick).position(), IsNear(kPhone.at(stick.x, stick.y), 2)) << finger;
    }
}

} // namespace
} // namespace lolly
