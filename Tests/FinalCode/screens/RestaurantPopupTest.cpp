/*
 * Checks the popup that ends a restaurant round: a success offers boxes with a random prize, a
 * failure just an OK button, and both must close once. Prizes go into the same game from round to
 * round, so the expected totals add up.
 */
#include "screens/RestaurantPopup.h"

#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using ResultPopup = GameTest;

TEST_F(ResultPopup, OnlyTheFirstBoxOpensAndItsPrizeIsGrantedOnce)
{
    Layer& screen = launchPlain();
    const GameManager& game = gameManager();
    const struct {
        std::uint32_t kind;
        const char* number;
        std::tuple<int, int, int> after;
    } prizes[] = {{0, "699", {2699, 0, 0}}, {1, "13", {2699, 13, 0}}, {2, "9", {2699, 13, 9}}};

    for (const auto& [kind, number, after] : prizes) {
        int closings = 0;
        RestaurantPopup::create(true, kPopupRestaurantRound, [&] { ++closings; })->openOn(&screen, 0);
        wait(1);
        // Fixes the draws before a box is opened. The last one picks the prize: 0 gives 699 coins
        // (2000 + 699 = 2699), 1 gives 13 XP, 2 gives nine of candy 5. The other four stay the
        // same.
        random.dictate({499, 3, 5, 4, kind});
        tapOn("RestaurantScene/Popup/Success/Reward_2/box.png");
        tapOn("RestaurantScene/Popup/Success/Reward_3/box.png");
        wait(3);
        EXPECT_THAT(texts(), testing::ElementsAre(number));
        EXPECT_EQ(closings, 0);
        wait(1.2);
        EXPECT_EQ(closings, 1);
        EXPECT_THAT(drawn(), testing::IsEmpty());
        EXPECT_EQ(std::tuple(game.playerState.coins, game.xpClass.xp, game.candies[5].createdCount), after);
    }
}

TEST_F(ResultPopup, AFailureClosesOnceHoweverOftenItIsTapped)
{
    int closings = 0;
    Layer& screen = launchPlain();
    RestaurantPopup::create(false, kPopupRestaurantRound, [&] { ++closings; })->showOn(&screen, 0);
    runFrame();
    for (int taps = 0; taps < 3; ++taps)
        tapOn("RestaurantScene/Popup/ok_button.png");
    wait(1);
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace lolly
