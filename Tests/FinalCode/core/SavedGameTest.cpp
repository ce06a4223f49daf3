/*
 * Changes the game, saves it, launches again on the same data and compares; the first launch gets
 * a process of its own, so that nothing in memory carries over. Until the tutorial is done nothing
 * is loaded or saved, and its end is written in one go. After that, going to the background writes
 * the running game at once. Stored values out of range are mended on loading, so that play can go
 * on from them.
 */
#include "core/GameManager.h"
#include "files/UserDefaults.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using SavedGame = GameTest;

TEST_F(SavedGame, AFirstLaunchIsANewGameAndOnlyTheFirstIsNew)
{
    inOwnProcess([&] {
        launchPlain();
        GameManager& game = gameManager();
        EXPECT_TRUE(game.isNewUser);
        EXPECT_FALSE(game.isTutorialDone);
        EXPECT_EQ(game.playerState.coins, 2000);
        EXPECT_EQ(game.xpClass.xpNeeded, 200);
        EXPECT_EQ(game.children[4].demand, 1);
        EXPECT_EQ(game.children[4].favoriteCandy->transportedCount, 1);
        EXPECT_EQ(game.totalDemand(), 1);
        EXPECT_FALSE(game.checkAfterFisrtSession());
        EXPECT_EQ(game.adsDelayCounter, 10);
    });
    launchPlain();
    EXPECT_FALSE(gameManager().isNewUser);
    EXPECT_TRUE(gameManager().checkAfterFisrtSession());
    EXPECT_EQ(gameManager().adsDelayCounter, 6);
}

TEST_F(SavedGame, DuringTheTutorialNothingIsSavedOrLoadedAndNoTimePasses)
{
    // Without the tutorial flag the save is not read, so these 77 points do not arrive.
    options.store["cxp"] = "77";
    launchPlain();
    EXPECT_EQ(gameManager().xpClass.xp, 0);

    enterBackground();
    // An hour away would cost one waiting candy 10 points once the tutorial is over.
    away(3600);
    enterForeground();
    wait(5);
    EXPECT_EQ(saved("player_score"), std::nullopt);
    EXPECT_FALSE(gameManager().isTutorialDone);
    EXPECT_EQ(gameManager().totalDemand(), 1);
    EXPECT_EQ(gameManager().happyMeter, 100);
}

TEST_F(SavedGame, TheNextLaunchFindsWhatTheBackgroundSavedAndNothingLater)
{
    skipTutorial();
    inOwnProcess([&] {
        launchPlain();
        GameManager& game = gameManager();
        game.playerState.earn(600);
        game.playerState.spend(100);
        game.xpClass.addXp(230);
        game.happyMeter = 62.5f;
        game.candies[1].createdCount = 4;
        // Moves the 4 created candies to the transported count. The 9 below are set afterwards and
        // so stay where they are.
        game.deliverStoredCandies();
        game.candies[3].createdCount = 9;
        game.children[5].demand = 2;
        const int writes = userDefaults().writeCount();
        enterBackground();
        EXPECT_EQ(userDefaults().writeCount(), writes + 1);
        enterForeground();
        // Earned after the save, so the next launch must find 2500 coins and not 2501.
        game.playerState.earn(1);
    });
    // 2000 + 600 - 100 leaves 2500 coins. Earning 600 passes the milestone of 500 and moves it to
    // 1000, while the 100 spent stay below theirs. 230 XP fill the first 200, so level 2 starts
    // with 30 of 400.
    const std::map<std::string, std::string> expected = {{"player_score", "2500"},
                                                         {"player_totalEarning", "600"},
                                                         {"player_earningMilestone", "1000"},
                                                         {"player_totalSpending", "100"},
                                                         {"player_spendingMilestone", "500"},
                                                         {"xpl", "2"},
                                                         {"cxp", "30"},
                                                         {"rxp", "400"},
                                                         {"c_created_1", "0"},
                                                         {"c_transported_1", "4"},
                                                         {"c_created_3", "9"},
                                                         {"required_6", "2"},
                                                         {"ct", "-807049216"},
                                                         {"last_st", "-807049216"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(saved(key), value) << key;

    launchPlain();
    const GameManager& game = gameManager();
    EXPECT_EQ(game.playerState.coins, 2500);
    EXPECT_EQ(game.playerState.earningMilestone, 1000);
    EXPECT_THAT(std::vector({game.xpClass.level, game.xpClass.xp, game.xpClass.xpNeeded}),
                ElementsAre(2, 30, 400));
    EXPECT_EQ(game.happyMeter, 62.5f);
    EXPECT_EQ(game.candies[1].transportedCount, 4);
    EXPECT_EQ(game.candies[3].createdCount, 9);
    EXPECT_EQ(game.children[5].demand, 2);
    EXPECT_TRUE(game.isRestaurantTutorialDone && game.isFactoryTutorialDone && game.isTeleportTutorialDone);
}

TEST_F(SavedGame, TheTutorialsEndIsStoredWithTheWalletAndTheFirstOrderInOneWrite)
{
    inOwnProcess([&] {
        launchPlain();
        gameManager().playerState.earn(500);
        // Neither this nor the coins are saved yet; the one write below has to take them along.
        gameManager().candies[0].transportedCount = 10;
        random.dictate({5});
        const int writes = userDefaults().writeCount();
        // The argument true ends the tutorial here: level 2 with no XP, the first order and a
        // running clock all follow from this call.
        gameManager().generateRemainingCandies(true);
        EXPECT_EQ(userDefaults().writeCount(), writes + 1);
        EXPECT_TRUE(gameManager().isLevelUpPending && gameManager().hasNewDemand);
        wait(2);
        EXPECT_LT(gameManager().happyMeter, 100) << "the clock runs";
    });
    launchPlain();
    const GameManager& game = gameManager();
    EXPECT_TRUE(game.isTutorialDone);
    EXPECT_EQ(game.playerState.coins, 2500);
    EXPECT_EQ(game.candies[0].transportedCount, 10);
    EXPECT_THAT(std::vector({game.xpClass.level, game.xpClass.xp}), ElementsAre(2, 0));
    EXPECT_THAT(std::vector({game.children[0].demand, game.children[1].demand}), ElementsAre(2, 4));
}

TEST_F(SavedGame, EveryLevelKeepsItsBestStars)
{
    skipTutorial();
    inOwnProcess([&] {
        launchPlain();
        gameManager().levelsInfo[1].starsCount = 7;
        // The last of the 22 levels, so a loop that stops one short would show.
        gameManager().levelsInfo[21].starsCount = 30;
        gameManager().saveGameState();
    });
    launchPlain();
    EXPECT_EQ(saved("level21StarsCount"), "30");
    EXPECT_EQ(gameManager().levelsInfo[1].starsCount, 7);
    EXPECT_EQ(gameManager().levelsInfo[21].starsCount, 30);
    // Stars alone do not unlock a level.
    EXPECT_EQ(gameManager().unlockedLevelsCount, 1);
}

TEST_F(SavedGame, ADamagedValueIsBroughtIntoRangeAndTheRestIsKept)
{
    struct Damage {
        std::string key;
        std::string stored;
        std::string mended;
    };
    // Numbers too low go up to an allowed value and numbers too high down to the highest, so 99
    // unlocked levels become 22. What is no number gets the starting value: 500 for the milestone,
    // 100 for the meter.
    for (const Damage& damage : std::vector<Damage>{{"xpl", "0", "1"},
                                                    {"xpl", "-7", "1"},
                                                    {"cxp", "-1", "0"},
                                                    {"rxp", "0", "200"},
                                                    {"c_created_2", "-4", "0"},
                                                    {"c_transported_0", "-4", "0"},
                                                    {"required_3", "-9", "0"},
                                                    {"player_score", "-50", "0"},
                                                    {"player_earningMilestone", "junk", "500"},
                                                    {"hmeter", "250", "100"},
                                                    {"hmeter", "-inf", "0"},
                                                    {"hmeter", "nan", "100"},
                                                    {"level3StarsCount", "-1", "0"},
                                                    {"unlockedLevelsCount", "99", "22"},
                                                    {"unlockedLevelsCount", "-3", "1"}})
        inOwnProcess([&] {
            const TemporaryDirectory folder;
            options.dataDirectory = folder.path();
            // The tutorial flag is needed for the save to be read at all. The 8 candies are the
            // undamaged value that must come through unchanged.
            options.store = {{"tutorial", "true"}, {"c_created_5", "8"}, {damage.key, damage.stored}};
            launchPlain();
            gameManager().saveRunningGame();
            // Both saves run so that each damaged key, those of the stars and the unlocked levels
            // included, is written back before it is compared.
            gameManager().saveGameState();
            EXPECT_EQ(saved(damage.key), damage.mended) << damage.key << " = " << damage.stored;
            EXPECT_EQ(saved("c_created_5"), "8");
        });
}

TEST_F(SavedGame, TheLargestStoredNumbersDoNotOverflowInPlay)
{
    skipTutorial();
    // Far above 2147483647, the largest 32-bit int, so loading has to cut each value down.
    for (const char* key : {"player_score", "player_totalEarning", "player_earningMilestone", "xpl", "cxp",
                            "c_created_0", "c_transported_0", "required_1", "required_2", "ct", "last_st"})
        options.store[key] = "99999999999";
    launchPlain();
    GameManager& game = gameManager();

    game.playerState.earn(500);
    game.xpClass.addXp(20);
    // This plain addition and the delivery after it have room only if loading stops well below the
    // largest int. An overflow would typically come out negative and fail the check for values
    // above 0.
    game.candies[0].createdCount += 10;
    game.deliverStoredCandies();
    wait(2);
    // Two children hold the largest demand, so totalDemand has to fit their sum too.
    EXPECT_THAT(std::vector({game.playerState.coins, game.playerState.totalEarning,
                             game.playerState.earningMilestone, game.xpClass.level, game.xpClass.xp,
                             game.xpClass.xpNeeded, game.candies[0].transportedCount, game.totalDemand()}),
                Each(Gt(0)));
    EXPECT_THAT(game.happyMeter, AllOf(Ge(0), Le(100)));
}

} // namespace

} // namespace lolly
