// Whole batches, from the hub and back.
#include "FinalCode/screens/HubFixture.h"
#include "core/MissionManager.h"
#include "core/MissionTypeCounter.h"
#include "support/Confectioner.h"

namespace lolly {
namespace {

using namespace testing;

class Batch : public HubFixture, public WithParamInterface<int> {
protected:
    Confectioner cook{*this};
};

TEST_P(Batch, BringsTenCandiesCoinsXpAndMissionProgress)
{
    const int flavor = GetParam();
    options.store = {{"xpl", "4"}, {"rxp", "800"}};
    openHubAfterTutorial();
    GameManager& game = gameManager();
    // The cast is to a reference, so it throws std::bad_cast if the first active mission is of
    // another type. Aiming the mission at this flavor's candy lets the batch count towards it.
    auto& mission =
        dynamic_cast<MissionTypeCounter&>(*missionManager().getCurrentActiveMissions()[0].mission);
    mission.targetCandy = &game.candies[flavor];
    const int coins = game.playerState.coins;

    cook.leaveBy(kFactory);
    cook.makeUpToDecoration(flavor);
    EXPECT_EQ(screen(), flavor == 2 ? "CottonToppingScene" : "ToppingScene");
    cook.collect();

    EXPECT_THAT(texts(), IsSupersetOf({"x10", "x500"}));
    // Goes through all candies, so that a batch booked under the wrong flavor shows up too.
    for (const Candy& candy : game.candies)
        EXPECT_EQ(candy.createdCount, game.indexOf(candy) == flavor ? 10 : 0) << candy.displayName();
    EXPECT_EQ(game.playerState.coins, coins + 500);
    EXPECT_EQ(game.xpClass.xp, 20);
    EXPECT_EQ(mission.current, 10);
    EXPECT_TRUE(mission.isAchieved);

    cook.openLuckyBox();
    EXPECT_THAT(texts(), Contains(std::to_string(game.playerState.coins)));
    EXPECT_EQ(recorded.music, "Sounds/bgm_menu.wav");
    EXPECT_THAT(recorded.loops(), IsEmpty());
    EXPECT_THAT(takeMissingAssets(), IsEmpty());
}

// Range leaves out its end, so the flavors are 0 to 3.
INSTANTIATE_TEST_SUITE_P(, Batch, Range(0, 4),
                         [](const auto& info) { return fmt::format("Flavor{}", info.param); });

// GetParam() has no value under TEST_F, so the flavor is given as 0. The setup marks the title and
// the restaurant tutorial as done but leaves the factory tutorial open.
TEST_F(Batch, TheFirstOneMovesTheTutorialOnToTheCreature)
{
    launchAt("FlavorSelection", [] {
        gameManager().isTitleShown = true;
        gameManager().isRestaurantTutorialDone = true;
    });
    cook.makeUpToDecoration(0);
    EXPECT_TRUE(sees(kArrow));
    cook.collect();
    cook.openLuckyBox();

    // The count bounds the loop, so a missing arrow cannot hang the test.
    for (int taps = 0; taps < 10 && !sees(kArrow); ++taps)
        tap({640, 690});
    EXPECT_FALSE(leavesBy(kFactory));
    EXPECT_TRUE(leavesBy(kCreature));
}

} // namespace
} // namespace lolly
