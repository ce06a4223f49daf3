/*
 * Plays whole levels and checks how they end, what is saved and paid, and what the overlays and
 * the clock do. A win saves the stars and the current level at once, while coins, experience and
 * stored candies change hands only when Next is pressed. The overlays ignore presses until they
 * have faded in, which takes about a second, so tests wait that long before they press a button.
 * Payments are measured against a start of 2000 coins and no experience.
 */
#include "LevelTest.h"

#include "levels/HudLayer.h"

namespace lolly {
namespace {

using namespace testing;

class LevelScreen : public LevelTest {
protected:
    /// Far enough for the camera to have moved, with three stars on the way.
    void winWithStoredCandies(int bestStars = 0)
    {
        play({"#                              #", //
              "# P  0   1   2                 #", //
              "#               *  *  *     C  #", //
              "################################"});
        // Set once the level is running. Candy 1 has already had one piece transported, so a test
        // can tell adding to that count from overwriting it.
        gameManager().candies[1].createdCount = 4;
        gameManager().candies[1].transportedCount = 1;
        gameManager().candies[3].createdCount = 7;
        gameManager().selectedLevel->starsCount = bestStars;
        steer(kShortDrag);
        ASSERT_TRUE(waitUntil([&] { return hasWon(); }, 10));
        up();
        // Lets the result fade in, so that the caller can press its buttons right away.
        wait(1);
    }

    // Expects that the test has stored 4 pieces of candy 1 beforehand, either through
    // winWithStoredCandies() or in the preparation passed to play().
    void expectNothingPaid() const
    {
        EXPECT_EQ(gameManager().playerState.coins, 2000);
        EXPECT_EQ(gameManager().xpClass.xp, 0);
        EXPECT_EQ(gameManager().candies[1].createdCount, 4);
    }
};

TEST_F(LevelScreen, NextPaysOnceAndReturnsToAHubAtTheMenuScale)
{
    winWithStoredCandies();
    // Watched only after the win, so the mission counts what Next delivers.
    const Mission& delivered = watch(kEventDeliver);
    gameManager().isTeleportTutorialDone = false;
    EXPECT_THAT(reportedScreens(), Contains("Puff_Play Selection"));
    EXPECT_THAT(seen("x 3"), SizeIs(2));
    EXPECT_EQ(saved("level0StarsCount"), "3");
    EXPECT_EQ(saved("currentLevel"), "level01.tmx");
    expectNothingPaid();

    press("next_level");
    // Once Next is taken, a second press and a restart must have no effect: one click, one
    // payment.
    press("next_level");
    press("restart_button");
    waitForScreen("MainMenuScene");

    EXPECT_EQ(recorded.timesPlayed("Sounds/button_click.wav"), 1);
    // Three stars add 3 coins to the 2000. The mission counts 4 + 7 = 11 delivered pieces; candy 1
    // goes from 1 to 5 transported and candy 3 from 0 to 7, and nothing stays in store.
    EXPECT_EQ(gameManager().playerState.coins, 2003);
    EXPECT_EQ(gameManager().xpClass.xp, 30);
    EXPECT_THAT(events(), Contains("Currency|Earned|Amount: 3").Times(1));
    EXPECT_EQ(delivered.current, 11);
    EXPECT_EQ(gameManager().candies[1].transportedCount, 5);
    EXPECT_EQ(gameManager().candies[3].transportedCount, 7);
    EXPECT_THAT(gameManager().candies, Each(Field(&Candy::createdCount, 0)));
    EXPECT_TRUE(gameManager().isTeleportTutorialDone);
    EXPECT_EQ(recorded.music, "Sounds/bgm_menu.wav");
    EXPECT_EQ(director().windowSize(), kPhone);
    EXPECT_NEAR(drawn().front().box.size.height, kPhone.height, 1) << "The hub's background fills the frame";
}

TEST_F(LevelScreen, AFingerStillJumpingAtTheChestCannotPressNextBeforeTheResultHasFadedIn)
{
    launchAt("LevelLayer");
    ASSERT_TRUE(Pilot(*this).win());
    // The test means something only while the Next button lies under the jumping finger, so a
    // changed layout stops it here.
    ASSERT_TRUE(boxOf("Layers/Buttons/next_level.png").contains(Pilot::jumpButton()));
    const std::string stars = texts().back(); // the count on the result

    // The taps come about 0.3 and 0.9 seconds after the win and must be ignored. The one after 1.4
    // seconds counts.
    wait(0.3);
    tap(Pilot::jumpButton());
    wait(0.6);
    tap(Pilot::jumpButton());
    wait(0.5);
    EXPECT_EQ(recorded.timesPlayed("Sounds/button_click.wav"), 0);
    EXPECT_EQ(gameManager().playerState.coins, 2000);
    ASSERT_TRUE(hasWon()) << "The level was left";
    EXPECT_EQ(texts().back(), stars);

    tap(Pilot::jumpButton());
    waitForScreen("MainMenuScene");
    EXPECT_EQ(recorded.timesPlayed("Sounds/button_click.wav"), 1);
    // The coins gained must equal the count that the result showed before the early taps.
    EXPECT_EQ(fmt::format("x {}", gameManager().playerState.coins - 2000), stars);
}

TEST_F(LevelScreen, TheLostAndPausedOverlaysTooAnswerOnlyOnceTheyHaveFadedIn)
{
    play({"#             #", //
          "# P           #", //
          "#    ~        #", //
          "#########~~####", //
          "###############"});
    pause();
    wait(0.9);
    // About 0.9 seconds into the pause the button is still deaf; a little after one second it
    // answers.
    press("continue_button");
    ASSERT_TRUE(sees("Layers/Buttons/continue_button.png"));
    wait(0.2);
    press("continue_button");
    EXPECT_FALSE(sees("Layers/Buttons/continue_button.png"));

    steer(kShortDrag);
    ASSERT_TRUE(waitUntil([&] { return hasLost(); }, 3));
    up();
    // Continue has already clicked, so the silence of the early presses is measured from this
    // count.
    const int clicks = recorded.timesPlayed("Sounds/button_click.wav");
    wait(0.3);
    press("home_button");
    wait(0.6);
    press("restart_button");
    // Gives a wrongly accepted press the time to leave the level before the next check.
    wait(1);
    ASSERT_TRUE(hasLost()) << "The level was left";
    EXPECT_EQ(recorded.timesPlayed("Sounds/button_click.wav"), clicks);
    press("home_button");
    waitForScreen("MainMenuScene");
}

TEST_F(LevelScreen, StarsTouchedAfterTheChestAreNeitherCountedNorPaid)
{
    // It opens the chest as it runs off the ledge, and the world goes on to drop it on two stars.
    play({"#                              #", //
          "# P  0   1   2 *     C         #", //
          "###################            #", //
          "#                   **         #", //
          "################################"});
    steer(kLongDrag);
    ASSERT_TRUE(waitUntil([&] { return hasWon(); }, 10));
    up();
    wait(1.5);
    // The second of the two lower stars lies in column 21, so the player has really come down on
    // it and the count of 1 is not due to a miss.
    ASSERT_THAT(Pilot::place(), IsNear({21.5f, 3.25f}, 0.5f));
    EXPECT_THAT(seen("x 1"), SizeIs(2)) << "The count in the corner is the one on the result";
    EXPECT_THAT(seen("star.png"), SizeIs(2));

    press("next_level");
    waitForScreen("MainMenuScene");
    EXPECT_EQ(gameManager().playerState.coins, 2001);
}

TEST_F(LevelScreen, CottiePlaysInHerOwnPicturesAndEarnsLess)
{
    winWithStoredCandies();
    // Chosen after the first win, so the restart has to pick it up. The win that follows brings 20
    // experience where the test of Next expects 30.
    gameManager().selectedCreature = CreatureType::Cottie;
    press("restart_button");
    wait(1.2);
    EXPECT_THAT(player().getSprite()->frame().name, StartsWith("cottie_standing"));

    steer(kLongDrag);
    waitFor("Layers/Buttons/next_level.png");
    wait(1);
    press("next_level");
    EXPECT_EQ(gameManager().xpClass.xp, 20);
    EXPECT_EQ(saved("currentLevel"), "level02.tmx");
}

TEST_F(LevelScreen, RestartAfterAWinPaysNothingAndAWorseWinKeepsTheBest)
{
    // The best is set to 9 and the win brings 3, so the saved count must remain 9.
    winWithStoredCandies(9);
    press("restart_button");
    wait(0.6);

    // With just the clock and the star count left, the result is gone. The player is back in the
    // middle of column 2, at 2.5.
    EXPECT_THAT(texts(), UnorderedElementsAre("01:00", "x 0"));
    EXPECT_NEAR(Pilot::place().x, 2.5, 0.01);
    EXPECT_EQ(saved("level0StarsCount"), "9");
    expectNothingPaid();
}

TEST_F(LevelScreen, TimeRunsOutAfterSixtyOneSecondsAndHomePaysNothing)
{
    play(kMeadow, [] { gameManager().candies[1].createdCount = 4; });
    EXPECT_TRUE(sees("01:00"));
    wait(1);
    EXPECT_TRUE(sees("00:59"));
    // With the 1.1 seconds in play() and the one above, this makes 60.8 seconds, when the level
    // still runs. The next 0.4 pass the sixty-first second and it is lost.
    wait(58.7);
    EXPECT_FALSE(hasLost());
    wait(0.4);
    EXPECT_TRUE(hasLost());
    EXPECT_TRUE(sees("00:00"));

    // A lost level cannot be paused, and the lose sound must not repeat while the overlay stays
    // up.
    pause();
    EXPECT_FALSE(sees("Layers/Buttons/continue_button.png"));
    wait(3);
    EXPECT_EQ(recorded.timesPlayed("Sounds/level_lose.wav"), 1);
    press("home_button");
    press("restart_button");
    waitForScreen("MainMenuScene");
    expectNothingPaid();
}

TEST_F(LevelScreen, TheCountdownFollowsTheDifficultyAndAReloadFadesIn)
{
    play(kMeadow);
    for (const auto& [difficulty, clockText] : {std::pair{2, "00:50"}, {3, "00:07"}, {0, "01:40"}}) {
        gameManager().difficulty = static_cast<Difficulty>(difficulty);
        level().loadNextLevel();
        // Read right after the reload, before the clock can tick. The fourth child is there for
        // the fade and is gone half a second later.
        EXPECT_THAT(texts(), UnorderedElementsAre(clockText, "x 0"));
        EXPECT_THAT(Pilot::screen().children(), SizeIs(4));
        wait(0.5);
        EXPECT_THAT(Pilot::screen().children(), SizeIs(3));
    }
}

TEST_F(LevelScreen, PauseHoldsTheWorldAndTheClockUntilContinue)
{
    play(kMeadow);
    holdJump();
    wait(0.2);
    pause();
    const Point inMidAir = Pilot::place();
    const std::string pose = player().getSprite()->frame().name;
    // Ten seconds would be plenty to land and to move the clock. The tap beside the buttons and
    // the back key must not end the pause either.
    wait(10);
    tap({5, 5});
    back();
    EXPECT_EQ(Pilot::place(), inMidAir);
    EXPECT_EQ(player().getSprite()->frame().name, pose);

    press("continue_button");
    // The press itself lets a little time pass, so the place may differ slightly from the one
    // held.
    EXPECT_THAT(Pilot::place(), IsNear(inMidAir, 0.2f));
    EXPECT_TRUE(sees("01:00"));
    wait(1);
    EXPECT_TRUE(player().touchesBelow);
    EXPECT_TRUE(sees("00:59"));
    pause();
    EXPECT_TRUE(sees("Layers/Buttons/continue_button.png"));
}

TEST_F(LevelScreen, WithBothSwitchesOffAWholeLevelIsSilent)
{
    launchAt(
        "LevelLayer",
        [&] {
            gameManager().isSoundOn = gameManager().isMusicOn = false;
            // Launching has made sounds of its own before the switches are off, so the record
            // starts afresh here.
            recorded.clear();
        },
        2);
    ASSERT_TRUE(Pilot(*this).win());
    press("next_level");
    EXPECT_THAT(recorded.sounds, IsEmpty());
    EXPECT_NE(recorded.music, "Sounds/bgm_level.wav");
}

TEST_F(LevelScreen, AMapThatCannotBeLoadedGivesWayToTheDefault)
{
    launchAt("LevelLayer", [] { gameManager().levelsInfo[0].mapFile = "Levels/Gone.tmx"; });
    EXPECT_THAT(takeMissingAssets(), ElementsAre("Levels/Gone.tmx"));
    EXPECT_EQ(saved("currentLevel"), "Levels/Level_11.tmx");
    // Reaching the chest along the route of level 11 proves that the default map was really loaded
    // and can be played.
    EXPECT_TRUE(Pilot(*this).follow(routeThrough(11)));
    EXPECT_TRUE(hasWon());
}

} // namespace
} // namespace lolly
