/*
 * Drives the game's clock, by ticks while it runs and by absences in the background or between
 * launches, and checks the orders and the happy meter that follow. Demand grows by one candy an
 * interval up to a limit set by the level, and waiting candies lower the meter. An absence is
 * played as background, time, foreground, so that the return sees the gap.
 */
#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

class GameClock : public GameTest {
protected:
    /// The sixth child wants `demand` candies.
    GameManager& launchWith(int level, int demand)
    {
        options.store = {
            {"tutorial", "true"}, {"xpl", std::to_string(level)}, {"required_6", std::to_string(demand)}};
        launchPlain();
        return gameManager();
    }

    void leaveFor(double seconds)
    {
        enterBackground();
        away(seconds);
        enterForeground();
    }
};

TEST_F(GameClock, DemandGrowsLargerAndFasterWithTheLevel)
{
    for (const auto& [level, most, interval] :
         {std::array{1, 3, 200}, {2, 15, 169}, {3, 22, 152}, {10, 43, 100}, {100, 83, 60}}) {
        EXPECT_EQ(GameManager::getMaxCandiesDemand(level), most) << level;
        EXPECT_EQ(GameManager::getDemandInterval(level), interval) << level;
    }
}

TEST_F(GameClock, AnOrderComesEachIntervalAndTheWaitRestartsWhileDemandIsFull)
{
    GameManager& game = launchWith(1, 2);
    wait(199);
    EXPECT_EQ(game.totalDemand(), 2);
    random.dictate({3});
    wait(2);
    EXPECT_EQ(game.children[1].demand, 1);
    EXPECT_EQ(saved("required_2"), "1");
    EXPECT_TRUE(game.hasNewDemand);

    wait(300);
    EXPECT_EQ(game.totalDemand(), 3);
    game.children[1].demand = 0;
    // Counted from the order at 200 s, the next ones would fall at 400 and 600 s. This wait ends
    // at about 699 s with no new order, so the interval ran from the last moment demand was full.
    wait(198);
    EXPECT_EQ(game.totalDemand(), 2);
    wait(3);
    EXPECT_EQ(game.totalDemand(), 3);
}

TEST_F(GameClock, EachLevelLetsOneMoreChildOrder)
{
    GameManager& game = launchWith(1, 0);
    for (const auto& [level, lastChild] : {std::array{1, 1}, {2, 1}, {3, 2}, {5, 4}, {6, 5}, {9, 5}}) {
        game.xpClass.level = level;
        for (Child& child : game.children)
            child.demand = 0;
        // 59 is one less than a multiple of 2, 3, 5 and 6, so reduced to any of these counts of
        // children it picks the last one: 59 % 5 = 4 at level 5.
        random.dictate({59});
        leaveFor(GameManager::getDemandInterval(level));
        EXPECT_EQ(game.children[lastChild].demand, 1) << level;
    }
}

TEST_F(GameClock, WaitingChildrenLowerTheHappyMeterDownToNothing)
{
    GameManager& game = launchWith(1, 6);
    // Six candies at 10 points an hour each cost one point a minute. The two hours away then cost
    // 120, more than is left.
    wait(60);
    EXPECT_NEAR(game.happyMeter, 99, 0.02);
    leaveFor(2 * kHour);
    wait(2);
    EXPECT_EQ(game.happyMeter, 0);
}

TEST_F(GameClock, TimeAwayBringsItsDemandAndUnhappiness)
{
    // Only the part of an absence beyond whole days counts, and a clock set back changes nothing.
    // After 360 s one order makes the demand 2, and both candies are charged for the whole time: 2
    // * 10 * 0.1 h = 2 points, which leaves 98.
    struct Absence {
        double seconds;
        int demand;
        float happiness;
    };
    // At level 1 an order comes every 200 s, up to 3, and each costs 10 points an hour.
    const Absence absences[] = {{199, 1, 99.45f},           {360, 2, 98},
                                {2 * kHour, 3, 40},         {kDay + kHour, 3, 70},
                                {-kHour, 1, 100},           {-kDay + 1, 1, 100},
                                {-2 * kDay, 1, 100},        {-365 * kDay, 1, 100},
                                {25 * kDay + kHour, 3, 70}, {48 * kDay + 360, 2, 98},
                                {60 * kDay + 360, 2, 98}};
    GameManager& game = launchWith(1, 0);
    for (const Absence& absence : absences) {
        // A tick with full demand starts the wait afresh.
        game.children[5].demand = 3;
        game.generateRemainingCandies(false);
        game.children[0].demand = game.children[1].demand = 0;
        game.children[5].demand = 1;
        game.happyMeter = 100;

        leaveFor(absence.seconds);
        EXPECT_EQ(game.totalDemand(), absence.demand) << absence.seconds;
        EXPECT_NEAR(game.happyMeter, absence.happiness, 0.01) << absence.seconds;
    }
}

TEST_F(GameClock, TimeAwayCountsAcrossLaunchesAndAcrossTheClocksWrap)
{
    // Ten minutes before the milliseconds pass the largest int.
    options.epoch = (396 * 0x1p32 + 0x1p31) / 1000 - 600;
    inOwnProcess([&] {
        launchWith(2, 1);
        enterBackground();
    });
    // Ends 20 minutes past the wrap: in 32 bits the time goes from 2146883648 to -2146283648, and
    // the gap must still come out as 1800 s.
    options.epoch += 1800;
    launchPlain();
    // Ten whole intervals of 169 s fit in, below the level's limit of 15. Each of the 11 candies
    // then costs 5 points for the half hour.
    EXPECT_EQ(gameManager().totalDemand(), 1 + 1800 / 169);
    EXPECT_NEAR(gameManager().happyMeter, 100 - 11 * 5, 0.01);
}

} // namespace

} // namespace lolly
