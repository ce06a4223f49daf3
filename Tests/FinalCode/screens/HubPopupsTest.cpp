/*
 * Drives the popups of the hub (statistics, daily bonus, bonus board, level-up, exit dialog) with
 * taps, waits and a moved clock, then reads back what is drawn, played, sent or saved. The
 * recurring question is whether the hub's own buttons stay dead while something lies over it:
 * leavesBy(kTutorial) taps a hub button and tells whether that tap led away. Animations take game
 * time, so the waits between steps are part of each case.
 */
#include "HubFixture.h"

namespace lolly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kCross = "DailyBonus/StatusBoard/cross.png";
constexpr auto kDayBox = "DailyBonus/StatusBoard/day_box.png";
constexpr auto kOkay = "DailyBonus/Popup/okay.png";
constexpr auto kStar = "0_MainMenuScene/LevelPopup/star.png";
constexpr auto kQuestion = "Do you want to quit ?";
constexpr double kDay = 24 * 60 * 60;

class HubPopups : public HubFixture {
protected:
    // Needs an open popup that `button` closes. Two taps in a row must give one click, so the
    // second has to fall on a popup that is already closing. The hub must still refuse right after
    // them and answer once 0.3 s have passed. The last check starts the way to another screen, so
    // nothing that needs the hub can follow it.
    void expectHubAsleepUntilClosedBy(const std::string& button)
    {
        EXPECT_FALSE(leavesBy(kTutorial));
        recorded.clear();
        tapOn(button);
        tapOn(button);
        EXPECT_FALSE(leavesBy(kTutorial));
        wait(0.3);
        EXPECT_FALSE(sees(button));
        EXPECT_EQ(recorded.timesPlayed(kClick), 1);
        EXPECT_TRUE(leavesBy(kTutorial));
    }
};

TEST_F(HubPopups, TheStatisticsShowEachCountOnItsCard)
{
    // Three different numbers on one candy tell the cards apart: 12 made, 7 carried, 3 wanted.
    // One-digit counts are padded, hence "x 7" beside "x12".
    openHubAfterTutorial([](GameManager& game) {
        game.candies[1].createdCount = 12;
        game.candies[1].transportedCount = 7;
        game.children[1].demand = 3;
    });
    tapOn(kDemandBoard);
    wait(0.3);
    // The first card and the first "x 3" are the hub's own.
    EXPECT_TRUE(boxOf(kDemandBoard, 1).contains(centerOf("x12")));
    EXPECT_TRUE(boxOf(kDemandBoard, 2).contains(centerOf("x 7")));
    EXPECT_TRUE(boxOf(kDemandBoard, 3).contains(centerOf("x 3", 1)));
    expectHubAsleepUntilClosedBy(kCross);
}

TEST_F(HubPopups, TheNextDayBringsABonusAndAReminder)
{
    options.store["DLB_CCDefaults_Key_UnlockIndex"] = "2";
    openHubAfterTutorial();
    EXPECT_FALSE(sees(kOkay));

    away(kDay);
    reenterHub();
    EXPECT_TRUE(sees("Congratulations !!\nYou have got"));
    EXPECT_TRUE(sees("DailyBonus/Popup/Candies/flavor_2.png"));
    // The reminder's delay is in seconds: 86460 is one kDay (86400) and a minute more. ElementsAre
    // also fails if it is set up twice.
    EXPECT_THAT(recorded.callsOf("BN_setupLocalNotifications"),
                ElementsAre("Lolly Vale|Collect your daily bonus NOW!|86460"));
    expectHubAsleepUntilClosedBy(kOkay);
}

TEST_F(HubPopups, NoBonusComesDuringTheTour)
{
    // The tour is not skipped here, so the same day away that brings the bonus above must bring
    // nothing.
    openHub();
    away(kDay);
    reenterHub();
    EXPECT_FALSE(sees(kOkay));
}

TEST_F(HubPopups, TheBonusBoardTicksTheDaysGivenAndScrollsToTheLast)
{
    options.store["DLB_CCDefaults_Key_UnlockIndex"] = "3";
    openHubAfterTutorial();
    tapOn(kDaily);
    wait(1);
    EXPECT_THAT(events(), Contains("Daily Bonus|Click|DB_Button"));
    EXPECT_EQ(seen("DailyBonus/StatusBoard/tick.png").size(), 3u);
    // A box cut off by the edge of the list is drawn narrower, so equal widths mean that both are
    // whole. The first box is kept from before the drag, to measure the last one against.
    const Rect firstBox = boxOf(kDayBox);
    EXPECT_NEAR(firstBox.size.width, boxOf(kDayBox, 1).size.width, 0.01) << "the first box is whole";
    EXPECT_FALSE(sees("Day 6"));

    drag(centerOf("Day 3"), {100, 100});
    wait(2);
    EXPECT_TRUE(sees("Day 6"));
    EXPECT_NEAR(seen(kDayBox).back().box.size.width, firstBox.size.width, 0.01);
    EXPECT_NEAR(seen(kDayBox).back().box.minY(), firstBox.minY(), 0.01);
    expectHubAsleepUntilClosedBy(kCross);
}

TEST_F(HubPopups, ANewLevelIsAnnouncedOnceAndWaitsForItsStar)
{
    openHubAfterTutorial();
    // The two additions pass two levels, from 1 to 3, yet the score is posted once, with the final
    // level, when the hub is entered again.
    gameManager().xpClass.addXp(200);
    gameManager().xpClass.addXp(400);
    reenterHub();
    EXPECT_THAT(recorded.callsOf("postScore"), ElementsAre("Lollyvale_Leaderboard|3"));
    // This tap comes while the star is still on its way and must not close the popup: the star is
    // still there 1.3 s later, at the end of the bar.
    EXPECT_FALSE(leavesBy(kTutorial));
    wait(1.3);
    EXPECT_NEAR(centerOf(kStar).x, boxOf("0_MainMenuScene/LevelPopup/base_bar.png").maxX(), 1);
    EXPECT_TRUE(boxOf(kStar).contains(centerOf("3")));

    EXPECT_FALSE(leavesBy(kTutorial)) << "this tap only closes the popup";
    wait(0.3);
    EXPECT_FALSE(sees(kStar));
    EXPECT_TRUE(leavesBy(kTutorial));
    wait(0.6);
    reenterHub();
    EXPECT_FALSE(sees(kStar));
}

TEST_F(HubPopups, ABonusAndANewLevelComeTogetherAndBothCanBeClosed)
{
    openHubAfterTutorial();
    gameManager().xpClass.addXp(200);
    away(kDay);
    reenterHub();
    wait(1.5);
    // The bonus is closed first, and the level-up popup has to survive that, still holding the hub
    // asleep.
    tapOn(kOkay);
    wait(0.3);
    EXPECT_TRUE(sees(kStar) && !sees(kOkay));
    EXPECT_FALSE(leavesBy(kTutorial)) << "the hub sleeps under the level-up popup, which this tap closes";
    wait(0.3);
    EXPECT_FALSE(sees(kStar));
    EXPECT_TRUE(leavesBy(kTutorial));
}

TEST_F(HubPopups, NoThenYesStaysInTheGame)
{
    openHubAfterTutorial();
    for (int round = 0; round < 2; ++round) {
        // Back is pressed twice, but only one dialog may come up. The tap on yes follows the one
        // on no at once, while the dialog is closing, and must not end the game. The second round
        // shows that the dialog can be opened again afterwards.
        back();
        back();
        wait(0.8);
        ASSERT_EQ(seen(kQuestion).size(), 1u);
        EXPECT_FALSE(leavesBy(kTutorial));
        tapOn("Popup/no.png");
        tapOn("Popup/yes.png");
        wait(0.5);
        EXPECT_FALSE(sees(kQuestion));
    }
    EXPECT_FALSE(runtime().hasEnded());
    // Must come before the last leavesBy(), since a hub button that answers plays a click.
    EXPECT_THAT(recorded.sounds, IsEmpty());
    EXPECT_TRUE(leavesBy(kTutorial));
}

TEST_F(HubPopups, ThePopupUnderTheExitDialogClosesWithoutWakingTheHub)
{
    openHubAfterTutorial();
    tapOn(kDemandBoard);
    wait(0.3);
    back();
    wait(0.8);
    // The popup can be closed from under the dialog, but the hub has to wait for the dialog too:
    // two things hold it asleep, and the end of one is not enough.
    tapOn(kCross);
    wait(0.3);
    EXPECT_FALSE(sees(kCross));

    back();
    wait(0.8);
    EXPECT_EQ(seen(kQuestion).size(), 1u);
    tapOn(kDemandBoard);
    wait(0.3);
    EXPECT_FALSE(sees(kCross)) << "the board under the dialog opens nothing";
    EXPECT_FALSE(leavesBy(kTutorial));

    tapOn("Popup/no.png");
    wait(0.3);
    EXPECT_FALSE(sees(kQuestion));
    EXPECT_TRUE(leavesBy(kTutorial));
}

TEST_F(HubPopups, TheExitDialogOutlastsTheTitle)
{
    launchAt("MainMenuScene");
    waitForScreen("MainMenuScene");
    back();
    // Long enough for the title to pass: HubTutorialTest.cpp finds the tour's first bubble at most
    // 3.5 + 2.8 + 2 + 1.2 = 9.5 s after the screen opens. The second press must find the dialog
    // still there and add none.
    wait(10);
    back();
    wait(0.8);
    EXPECT_EQ(seen(kQuestion).size(), 1u);
    tapOn("Popup/no.png");
    wait(0.3);
    EXPECT_FALSE(sees(kQuestion));
}

TEST_F(HubPopups, TheExitDialogAnswersOverAConversation)
{
    constexpr auto kFirstLine = "Hey I'm Elsa,\nI love eating candies!";
    openHub();
    back();
    wait(0.8);
    tapOn("Popup/no.png");
    wait(0.3);
    EXPECT_FALSE(sees(kQuestion));
    EXPECT_TRUE(sees(kFirstLine));

    back();
    wait(0.8);
    tapOn("Popup/yes.png");
    wait(0.3);
    EXPECT_TRUE(runtime().hasEnded());
}

TEST_F(HubPopups, QuittingSavesTheGame)
{
    openHubAfterTutorial();
    gameManager().playerState.coins = 4321;
    back();
    wait(0.8);
    tapOn("Popup/yes.png");
    wait(0.3);
    EXPECT_TRUE(runtime().hasEnded());
    EXPECT_TRUE(recorded.isMusicPaused);
    EXPECT_EQ(saved("player_score"), "4321");
}

} // namespace
} // namespace lolly
