/*
 * Checks how PlayerState turns coins earned and spent into milestone events and how XPClass turns
 * gained XP into levels, reading the live game state and the recorded events.
 */
#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using Wallet = GameTest;

TEST_F(Wallet, EachChangePassesAtMostOneMilestone)
{
    launchPlain();
    recorded.clear();
    PlayerState& player = gameManager().playerState;

    // 2500 passes several milestones of 500, yet only the first is reported; the next gain, even
    // of 1, reports 1000.
    player.earn(2500);
    player.spend(499);
    EXPECT_THAT(events(), ElementsAre("Virtual Currency|Earned|Achieved 500"));
    player.earn(1);
    player.spend(1);
    EXPECT_THAT(events(), ElementsAre(_, "Virtual Currency|Earned|Achieved 1000",
                                      "Virtual Currency|Spent|Achieved 500"));
    EXPECT_EQ(player.coins, 4001);
}

TEST_F(Wallet, EachGainRaisesAtMostOneLevelAndKeepsTheRest)
{
    launchPlain();
    recorded.clear();
    XPClass& experience = gameManager().xpClass;
    const auto state = [&] { return std::vector{experience.level, experience.xp, experience.xpNeeded}; };

    experience.addXp(199);
    EXPECT_FALSE(gameManager().isLevelUpPending);
    // 199 + 451 = 650, and the first level takes 200, which leaves 450 although only 400 are now
    // needed. The next call, even with 0, uses that up: 450 - 400 = 50.
    experience.addXp(451);
    EXPECT_THAT(state(), ElementsAre(2, 450, 400));
    EXPECT_TRUE(gameManager().isLevelUpPending);
    experience.addXp(0);
    EXPECT_THAT(state(), ElementsAre(3, 50, 600));
    EXPECT_THAT(events(), ElementsAre("Game_Play|Completion|Level_2", "Game_Play|Completion|Level_3"));
}

} // namespace

} // namespace lolly
