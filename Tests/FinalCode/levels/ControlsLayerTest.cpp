/*
 * Steers and jumps with two fingers and checks that the controls follow them and let go in time.
 * Finger 0 drags to steer and finger 1 holds the jump button. Several tests begin with
 * runAndJump(), release the controls in their own way and end with expectToComeToRest().
 */
#include "LevelTest.h"

#include "levels/ControlsLayer.h"

namespace lolly {
namespace {

class Controls : public LevelTest {
protected:
    static const ControlsLayer& controls() { return *Pilot::screen().controlsLayer; }

    void runAndJump()
    {
        play(kMeadow);
        steer(kShortDrag);
        holdJump();
        wait(0.3);
        ASSERT_TRUE(controls().isMoving && controls().isJumping);
    }

    // Waits long enough for the player to land and stop. The single jump sound shows that the jump
    // was not repeated after the release.
    void expectToComeToRest()
    {
        wait(2.5);
        EXPECT_EQ(player().getVelocity().x, 0);
        EXPECT_EQ(recorded.timesPlayed("Sounds/jump.wav"), 1);
        EXPECT_TRUE(sees("jump.png"));
        EXPECT_FALSE(sees("Character/direction_Clue.png"));
    }
};

TEST_F(Controls, TheSpeedDependsOnHowFarTheFingerIsFromWhereItCameDown)
{
    play(kMeadow);
    const Point start = Pilot::dragStart();
    down(start);
    EXPECT_FALSE(controls().isMoving);

    // The order matters: at 0 the speed keeps its last value, 0.7, and turns around only at -4.
    // The step from 0.2 to 0.7 lies between 126 and 130 pixels. The ball follows at half the
    // distance, 65 pixels for 130, and ignores the 40 pixels of height.
    for (const auto& [pixels, speed] :
         {std::pair{4.0f, 0.2f}, {126, 0.2f}, {130, 0.7f}, {0, 0.7f}, {-4, -0.2f}, {-130, -0.7f}}) {
        move(start + Point{pixels, 40});
        EXPECT_EQ(controls().speed, speed) << pixels;
        EXPECT_THAT(centerOf("Character/direction_Clue_ball.png"), IsNear(start + Point{pixels / 2, 0}));
    }
    // Half of 800 pixels would take the ball too far out, so it stops at 0.4 of the clue's width
    // from the center.
    move(start + Point{800, 0});
    const Rect clue = boxOf("Character/direction_Clue.png");
    EXPECT_THAT(centerOf("Character/direction_Clue_ball.png"), IsNear(clue.center() + clue.size.at(0.4f, 0)));
}

TEST_F(Controls, TheJumpingFingerNeverSteersAndLiftingTheOtherStopsBoth)
{
    runAndJump();
    move({10, 10}, 1);
    EXPECT_EQ(controls().speed, 0.2f);
    up();
    EXPECT_TRUE(sees("jump_press.png"));
    EXPECT_FALSE(controls().isJumping);
    up(1);
    expectToComeToRest();
}

TEST_F(Controls, TwoFingersLiftedInOneFrameAreBothHeard)
{
    runAndJump();
    // Handed straight to the runtime, so that no frame passes between the two lifted fingers.
    runtime().touch(TouchPhase::Ended, 1, Pilot::jumpButton());
    up();
    expectToComeToRest();
}

TEST_F(Controls, ACancelledTouchReleasesThem)
{
    runAndJump();
    cancel();
    cancel(1);
    expectToComeToRest();
}

TEST_F(Controls, APauseReleasesThemEvenIfTheFingersStayDown)
{
    runAndJump();
    pause();
    wait(1);
    press("continue_button");
    move({900, 400}, 0);
    move({1000, 600}, 1);
    expectToComeToRest();
}

TEST_F(Controls, TheyAreDeafForTheFirstSecondAndStaySoUnderAnEarlyPause)
{
    // play() would not do here, as it waits until the controls listen.
    launchAt("LevelLayer");
    wait(0.5);
    holdJump();
    up(1);
    pause();
    wait(2);
    holdJump();
    EXPECT_TRUE(sees("jump.png"));
    EXPECT_EQ(recorded.timesPlayed("Sounds/jump.wav"), 0);
}

} // namespace
} // namespace lolly
