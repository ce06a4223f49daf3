/*
 * Checks that keys held on a keyboard steer a level as fingers on its controls would. Presses and
 * releases are only noted when they happen; `update`, called before each frame, brings them to the
 * game, and the tests then read the state of the controls layer. Time is counted in frames
 * throughout.
 */
#include "KeyFingers.h"

#include "levels/ControlsLayer.h"
#include "levels/LevelLayer.h"
#include "support/GameTest.h"
#include "support/Pilot.h"

namespace lolly {
namespace {

using Role = KeyFingers::Role;

class KeyFingersTest : public GameTest {
protected:
    // The keys need the runtime of a launched game, which is why they sit in an optional and are
    // made last.
    void SetUp() override
    {
        launchAt("LevelLayer");
        keys.emplace(runtime());
    }

    void play(int frames)
    {
        for (; frames > 0; --frames) {
            keys->update();
            runFrame();
        }
    }

    static const ControlsLayer& controls() { return *Pilot::screen().controlsLayer; }

    std::optional<KeyFingers> keys;
};

TEST_F(KeyFingersTest, AKeyHeldFromTheStartWalksThenRunsAndTheLatestDirectionWins)
{
    const float start = Pilot::place().x;
    keys->press(1, Role::Right);
    play(65);
    EXPECT_EQ(controls().speed, ControlsLayer::kSlowSpeed);
    play(25);
    EXPECT_EQ(controls().speed, ControlsLayer::kFastSpeed);
    EXPECT_GT(Pilot::place().x, start + 1);

    // The newer key wins while both are down. Letting it go falls back to the right key, still
    // held, and the walk starts again at the slow speed.
    keys->press(2, Role::Left);
    play(1);
    EXPECT_EQ(controls().speed, -ControlsLayer::kSlowSpeed);
    keys->release(2);
    play(1);
    EXPECT_EQ(controls().speed, ControlsLayer::kSlowSpeed);
}

TEST_F(KeyFingersTest, TheShortestTapJumpsAndLettingGoOfADirectionKeepsTheJumpHeld)
{
    play(70);
    // Press and release both come before any frame has run, yet the jump must last for one frame
    // or the game would miss it.
    keys->press(1, Role::Jump);
    keys->release(1);
    play(1);
    EXPECT_TRUE(controls().isJumping);
    play(1);
    EXPECT_FALSE(controls().isJumping);

    keys->press(1, Role::Jump);
    keys->press(2, Role::Right);
    play(5);
    keys->release(2);
    play(1);
    EXPECT_TRUE(controls().isJumping);
    EXPECT_FALSE(controls().isMoving);
}

TEST_F(KeyFingersTest, KeysTouchNothingWhileTheGameIsPaused)
{
    play(70);
    tapOn("pause_button.png");
    keys->press(1, Role::Jump);
    play(70);
    EXPECT_FALSE(controls().isJumping);
    tapOn("Layers/Buttons/continue_button.png");
    play(1);
    EXPECT_TRUE(controls().isJumping) << "a key that is still held counts again";
}

} // namespace
} // namespace lolly
