/*
 * Checks the screen where a flavor is chosen: which flavors are locked at an XP level, what a tap
 * on a locked one says, how the tutorial limits the choice and how the music behaves when switched
 * off. The level is set in the game state, but the locks are read from the screen by matching
 * their pictures to the flavor tiles. The tutorial test starts with launchAt() instead of open()
 * and finds the arrow in place.
 */
#include "FinalCode/factory/StepTest.h"
#include "replay/Screens.h"

namespace lolly {
namespace {

using namespace testing;

constexpr char kLock[] = "3_FlavorSelection/lock.png";
constexpr char kArrow[] = "Tutorial/tutorial_arrow.png";

std::string flavor(int index)
{
    return fmt::format("3_FlavorSelection/flavor_{}.png", index);
}

class FlavorSelectionTest : public StepTest {
protected:
    std::vector<int> lockedFlavors() const
    {
        std::vector<int> locked;
        // A flavor with two locks on it would be listed twice, so the exact lists in the tests
        // catch doubled locks too.
        for (int index = 0; index < 4; ++index)
            for (const Drawn& lock : seen(kLock))
                if (boxOf(flavor(index)).contains(lock.box.center()))
                    locked.push_back(index);
        return locked;
    }

    void reopenAtLevel(int level)
    {
        // The level comes first, so that the newly opened screen already shows the locks for it.
        gameManager().xpClass.level = level;
        openScreen("FlavorSelection");
        wait(2);
    }
};

TEST_F(FlavorSelectionTest, LocksOpenAsTheXpLevelRises)
{
    open("FlavorSelection");
    reopenAtLevel(2);
    EXPECT_THAT(lockedFlavors(), ElementsAre(2, 3));
    reopenAtLevel(3);
    EXPECT_THAT(lockedFlavors(), ElementsAre(3));
    reopenAtLevel(4);
    EXPECT_THAT(lockedFlavors(), IsEmpty());
    EXPECT_FALSE(sees(kArrow));

    cook.leaveBy(flavor(2));
    EXPECT_EQ(screen(), "SugarScene");
    EXPECT_THAT(events(), Contains("Game_Play|Selection|CandyName: Cotton Candies"));
}

TEST_F(FlavorSelectionTest, ALockedFlavorNamesItsLevelForAWhileAndOpensNothing)
{
    open("FlavorSelection");
    wait(1.5);
    tapOn(flavor(2));
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("Wait a sec...\nYou need XP Level 3 to unlock."));
    EXPECT_NEAR(boxOf("3_FlavorSelection/text_box.png").maxY(), kPhone.height, 1);

    tapOn(flavor(3));
    EXPECT_THAT(texts(), ElementsAre("Wait a sec...\nYou need XP Level 4 to unlock."));
    // This is 1 + 1.9 = 2.9 seconds after the first tap: the second tap changes the text, but the
    // time still runs from the first.
    wait(1.9);
    EXPECT_THAT(texts(), IsEmpty()) << "The second tap must not prolong the message";

    tapOn(flavor(3));
    wait(0.5);
    EXPECT_THAT(texts(), SizeIs(1));
    EXPECT_EQ(screen(), "FlavorSelection");
}

TEST_F(FlavorSelectionTest, TheTutorialPointsAtTheFirstFlavorAndAdmitsNoOther)
{
    launchAt("FlavorSelection");
    wait(1.6);
    EXPECT_NEAR(centerOf(kArrow).x, centerOf(flavor(0)).x, 1);

    // During the tutorial these taps make their click but neither leave the screen nor bring up a
    // message.
    for (int index : {1, 2, 3})
        cook.leaveBy(flavor(index));
    wait(0.5);
    EXPECT_EQ(screen(), "FlavorSelection");
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(recorded.timesPlayed("Sounds/click.wav"), 3);

    cook.leaveBy(flavor(0));
    EXPECT_EQ(screen(), "IngredientScene");
    EXPECT_EQ(gameManager().playerState.selectedFlavor->flavorId(), "flavor_0");
}

TEST_F(FlavorSelectionTest, WithTheMusicOffItsTunesWaitPaused)
{
    launchAt("FlavorSelection", [] { gameManager().isMusicOn = false; });
    wait(1.6);
    // With the music off a tune is still chosen but held paused, on this screen and on the next,
    // while sound effects go on playing.
    EXPECT_EQ(recorded.music, "Sounds/bgm_selection.wav");
    EXPECT_TRUE(recorded.isMusicPaused);
    EXPECT_THAT(recorded.sounds, ElementsAre("Sounds/select.wav", "Sounds/spring.wav"));

    cook.leaveBy(flavor(0));
    EXPECT_EQ(recorded.music, "Sounds/bgm_gameplay.wav");
    EXPECT_TRUE(recorded.isMusicPaused);
}

} // namespace
} // namespace lolly
