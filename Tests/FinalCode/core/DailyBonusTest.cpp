/*
 * Moves the clock, asks for the daily bonus and checks which candy is given. A full day must pass
 * since the launch or the last bonus; the candies take turns, and the board starts anew after the
 * sixth. What is given is saved, so a later launch goes on from it.
 */
#include "core/DailyBonus.h"

#include "core/GameManager.h"
#include "files/UserDefaults.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

constexpr double kDay = 86'400;
constexpr int kNothing = -1;

class Bonus : public GameTest {
protected:
    Bonus() { skipTutorial(); }

    /// The index of the candy given.
    int checkAfter(double seconds)
    {
        away(seconds);
        return DailyBonus::dailyLoginBouns().checkDailyBonus() ? gameManager().dailyBonusIndex : kNothing;
    }

    /// One character a candy: 'x' for given.
    static std::string board()
    {
        std::string marks;
        for (const Candy* candy : DailyBonus::dailyLoginBouns().getBonusItemsList())
            marks += candy->isBonusAvailable ? '.' : 'x';
        return marks;
    }
};

TEST_F(Bonus, ComesOncePerFullDayAndGoesRoundTheCandies)
{
    launchPlain();
    recorded.clear();
    EXPECT_EQ(checkAfter(kDay - 0.001), kNothing);
    EXPECT_EQ(checkAfter(0.001), 0);
    EXPECT_THAT(events(), ElementsAre("Daily Bonus|5_Candies_Rewarded|CandyName: Cookies & Cream",
                                      "Engagement|Button|Daily_Bonus"));
    EXPECT_EQ(checkAfter(kDay - 1), kNothing);
    // Almost four days have gone by since the last bonus, yet just one candy comes and the wait
    // starts again from now.
    EXPECT_EQ(checkAfter(3 * kDay), 1);
    EXPECT_EQ(checkAfter(0), kNothing);

    for (int candy = 2; candy < 6; ++candy)
        EXPECT_EQ(checkAfter(kDay), candy);
    EXPECT_EQ(board(), "xxxxxx");
    EXPECT_EQ(checkAfter(kDay), 0);
    EXPECT_EQ(board(), "x.....");
    // Five candies for each of the two rounds.
    EXPECT_EQ(gameManager().candies[0].createdCount, 10);
}

TEST_F(Bonus, IsStoredTogetherWithItsCandies)
{
    options.store["DLB_CCDefaults_Key_UnlockIndex"] = "3";
    inOwnProcess([&] {
        launchPlain();
        EXPECT_EQ(board(), "xxx...");
        const int writes = userDefaults().writeCount();
        EXPECT_EQ(checkAfter(kDay), 3);
        EXPECT_EQ(userDefaults().writeCount(), writes + 1);

        gameManager().children[0].demand = 1;
        wait(2);
        EXPECT_LT(gameManager().happyMeter, 100) << "the clock runs on";
    });
    // With the preset index gone, the board below can only come from what the first launch saved.
    options.store.clear();
    // The bonus came one day in, so this launch is about a minute later and the next one is not
    // due yet.
    options.epoch += kDay + 60;
    launchPlain();
    EXPECT_EQ(gameManager().candies[3].createdCount, 5);
    EXPECT_EQ(board(), "xxxx..");
    EXPECT_EQ(checkAfter(0), kNothing);
}

TEST_F(Bonus, ComesAfterWeeksAwayButNotForAClockSetBack)
{
    launchPlain();
    EXPECT_EQ(checkAfter(-3600), kNothing);
    // 25 days are 2,160,000,000 ms, more than a signed 32-bit int holds. The 48 days below,
    // 4,147,200,000 ms, still fit an unsigned one.
    EXPECT_EQ(checkAfter(25 * kDay), 0);
    EXPECT_EQ(checkAfter(48 * kDay), 1);
}

TEST_F(Bonus, FollowsItsStoredSettingsWhateverTheyAre)
{
    struct Case {
        std::string key;
        std::string value;
        int given;
    };
    // The first two settings withhold the bonus after a day. An index below zero or too large for
    // an int starts with the first candy.
    for (const Case& stored : std::vector<Case>{{"RewardType", "0", kNothing},
                                                {"UnlockDelay", "2", kNothing},
                                                {"UnlockIndex", "-2", 0},
                                                {"UnlockIndex", "99999999999", 0}})
        inOwnProcess([&] {
            // A folder of its own keeps one case's save from reaching the next.
            const TemporaryDirectory folder;
            options.dataDirectory = folder.path();
            options.store["DLB_CCDefaults_Key_" + stored.key] = stored.value;
            launchPlain();
            EXPECT_EQ(checkAfter(kDay), stored.given) << stored.key << " = " << stored.value;
        });
}

} // namespace

} // namespace lolly
