/*
 * Buys candies until the coins run out, and checks that the message about missing coins blocks
 * everything beneath it. The coins tell the story: 950 - 750 = 200, then two purchases at 100 each
 * leave 0.
 */
#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using CandyStorage = GameTest;

constexpr auto kBuy = "1_CandyStorageScene/ad_more_button.png";
constexpr auto kCross = "1_CandyStorageScene/cross_button.png";
constexpr auto kShort = "You do not have enough coins!";

TEST_F(CandyStorage, SellsUntilTheCoinsRunOutAndThenSaysSo)
{
    options.frameSize = kTablet;
    options.store["player_score"] = "950";
    skipTutorial();
    launchAt("CandyStorageScene");
    const GameManager& game = gameManager();

    tapOn(kBuy, 5);
    EXPECT_TRUE(sees("200"));
    EXPECT_THAT(events(),
                testing::IsSupersetOf({"Currency|Spent|Sqwigglies: 750", "Selection|Candy_Type|Sqwigglies"}));
    // This candy costs more than the 200 coins left, so the message appears and its count stays 0.
    tapOn(kBuy, 4);
    ASSERT_TRUE(sees(kShort));
    tapOn(kBuy, 0);
    // If the cross worked under the message, the screen would close and the purchases below would
    // fail.
    tapOn(kCross);
    EXPECT_EQ(game.playerState.coins, 200) << "nothing works under the message";
    tapOn("Dailog/cross_button.png");
    wait(0.3);

    tapOn(kBuy, 1);
    tapOn(kBuy, 1);
    EXPECT_TRUE(sees("2") && !sees(kShort));
    EXPECT_EQ(game.playerState.coins, 0);
    EXPECT_EQ(game.candies[1].createdCount, 2);
    EXPECT_EQ(game.candies[1].transportedCount + game.candies[4].createdCount, 0);
    // Three purchases have paid out, the refused one has not.
    EXPECT_EQ(game.xpClass.xp, 60);
    EXPECT_EQ(saved("C3M0Ach"), "true");
    tapOn(kCross);
    waitForScreen("MainMenuScene");
}

} // namespace
} // namespace lolly
