#include "HubFixture.h"

namespace lolly {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr auto kBonus = "Congratulations !!\nYou have got";

/// A player who closes the game at level 1 with one candy ordered, puts the clock somewhere else and opens
/// the game again.
class TimeAway : public HubFixture {
protected:
    struct Return {
        bool bonus;
        int demand;
        float happiness;
    };

    double closed = options.epoch;

    void closeTheGame()
    {
        inOwnProcess([&] {
            openHubAfterTutorial([](GameManager& game) {
                game.children[5].demand = 1;
                game.happyMeter = 100;
            });
            enterBackground();
        });
        options.store.clear();
    }

    /// Opens the game with the clock `seconds` after the moment it was closed, in a process of its own
    /// unless it is the last.
    void expectOnReturnAfter(double seconds, const Return& expected, bool isLast = false)
    {
        const auto check = [&] {
            options.epoch = closed + seconds;
            openHub();
            EXPECT_EQ(sees(kBonus), expected.bonus);
            EXPECT_EQ(gameManager().totalDemand(), expected.demand);
            EXPECT_NEAR(gameManager().happyMeter, expected.happiness, 0.05);
        };
        if (isLast)
            check();
        else
            inOwnProcess(check);
    }
};

TEST_F(TimeAway, AClockSetBackGivesNoTimeAndNoBonusUntilItIsPutRight)
{
    for (const double setBack : {kHour, 2 * kDay, 365 * kDay}) {
        SCOPED_TRACE(setBack);
        const TemporaryDirectory folder;
        options.dataDirectory = folder.path();
        options.store = {{"tutorial", "true"}};
        options.epoch = closed;
        closeTheGame();
        expectOnReturnAfter(-setBack, {false, 1, 100});
        // The minute since the game was closed costs the waiting child a sixth of a point.
        expectOnReturnAfter(60, {false, 1, 99.83f});
    }
}

TEST_F(TimeAway, AMonthAwayCountsInFull)
{
    options.store = {{"tutorial", "true"}};
    closeTheGame();
    // Whole days drop out of the time that the children wait: an hour's worth at level 1.
    expectOnReturnAfter(30 * kDay + kHour, {true, 3, 70}, true);
}

TEST_F(TimeAway, ASaveWithoutTheFullTimeCountsTheLast24DaysOnly)
{
    struct Case {
        double seconds;
        Return expected;
    };
    // In 32 bits an absence of 24.9 days or more looks like a clock set back.
    for (const Case& absence : {Case{-2 * kDay, {false, 1, 100}}, Case{kDay + kHour, {true, 3, 70}},
                                Case{30 * kDay, {false, 1, 100}}}) {
        SCOPED_TRACE(absence.seconds);
        const TemporaryDirectory folder;
        options.dataDirectory = folder.path();
        const auto moment = std::to_string(static_cast<std::int32_t>(std::int64_t(closed) * 1000));
        options.store = {{"tutorial", "true"},
                         {"required_6", "1"},
                         {"ct", moment},
                         {"last_st", moment},
                         {"DLB_CCDefaults_Key_LastOpened", moment}};
        expectOnReturnAfter(absence.seconds, absence.expected);
    }
}

} // namespace

} // namespace lolly
