// A fresh installation, played through touches alone, and then launched again a day later.

#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "files/Files.h"
#include "support/Confectioner.h"
#include "support/Pilot.h"
#include "support/Waiter.h"

namespace lolly {
namespace {

using namespace testing;

constexpr auto kHub = "MainMenuScene";
constexpr auto kRestaurant = "0_MainMenuScene/Resturant/text.png";
constexpr auto kDemandBoard = "0_MainMenuScene/Resturant_popup/popup.png";

// Each step of the first day is a method that begins where the one before it ended, so they only
// work in the order the test calls them. The parameter is the frame size.
class FirstTwoDays : public GameTest, public WithParamInterface<Size> {
protected:
    // Returns only when the destination is the current screen, so the next step can touch it
    // straight away.
    void go(const std::string& button, const std::string& destination)
    {
        tapOn(button);
        waitForScreen(destination);
    }

    void meetTheChildren()
    {
        waitFor("0_MainMenuScene/1-Title/logo.png");
        hear(*this, "Hey I'm Elsa");
        hear(*this, "Hi there! I'm Cottie");
        go(kRestaurant, "RestaurantScene");
        waiter.takeLesson();
    }

    // The way to the factory is opened by the conversation: the wish is heard, the demand board is
    // tapped, and the next line sends the player on. Then a batch is made, collected, and its
    // lucky box opened.
    void makeCandies()
    {
        hear(*this, "Looks like someone wants");
        waitFor("x 1");
        wait(0.5);
        tapOn(kDemandBoard);
        hear(*this, "Let's head over to the Candy Factory");
        go("0_MainMenuScene/Factory/text.png", "FlavorSelection");
        confectioner.makeUpToDecoration(0);
        confectioner.collect();
        confectioner.openLuckyBox();
    }

    // Candies must reach the restaurant before a child can be fed, so this stands between
    // `makeCandies` and `feedTheChild`. The map is checked first, because the pilot is meant to
    // win level 1.
    void carryThem()
    {
        hear(*this, "So how do we take the Candy");
        hear(*this, "Just tap on the Teleport Area");
        go("0_MainMenuScene/Puff/character.png", "PuffSelectionScene");
        hear(*this, "Let me introduce you to Bite!");
        tapOn("15_PuffSelectionScene/bite_box.png");
        hear(*this, "Yaaay!");
        go("15_PuffSelectionScene/start.png", "LevelLayer");
        ASSERT_EQ(gameManager().selectedLevel->mapFile, "Levels/Level_1.tmx");
        ASSERT_TRUE(Pilot(*this).win());
        wait(1);
        go("Layers/Buttons/next_level.png", kHub);
    }

    void feedTheChild()
    {
        go(kRestaurant, "RestaurantScene");
        waiter.feed(0);
        waitFor("RestaurantScene/Popup/Success/background.png");
        wait(1);
        confectioner.openLuckyBox();
        waitFor("0_MainMenuScene/LevelPopup/star.png");
        wait(2);
        tap({10, 400});
        wait(0.5);
    }

    // Leaves as a player would, by the back key and the confirmation, and makes sure that the run
    // has really ended.
    void quit()
    {
        back();
        wait(1);
        tapOn("Popup/yes.png");
        wait(1);
        ASSERT_TRUE(runtime().hasEnded());
    }

    /// All that the player has earned, as a line of text.
    static std::string belongings()
    {
        // Demand and happiness are left out on purpose: they change while the player is away,
        // whereas everything listed here has to be equal on both days.
        const GameManager& game = gameManager();
        std::string list = fmt::format("{} coins, level {} with {} XP, {} stars", game.playerState.coins,
                                       game.xpClass.level, game.xpClass.xp, game.levelsInfo[0].starsCount);
        for (const Candy& candy : game.candies)
            list += fmt::format(", {}+{} {}", candy.createdCount, candy.transportedCount, candy.name);
        // Missions are listed with what remains of them, so lost progress shows even if the
        // mission itself is still active.
        for (const UITO& row : missionManager().getCurrentActiveMissions())
            list += fmt::format(", {} {}", row.mission->getUIString(), row.mission->getRemainingUIString());
        return list;
    }

    Waiter waiter{*this};
    Confectioner confectioner{*this};
};

TEST_P(FirstTwoDays, WhatWasEarnedOnTheFirstIsThereOnTheSecond)
{
    options.frameSize = GetParam();
    // The first day runs in a process of its own, so nothing kept in memory can reach the second.
    // What the second has to compare with travels through files in the temporary folder.
    inOwnProcess([&] {
        launchGame();
        meetTheChildren();
        makeCandies();
        carryThem();
        feedTheChild();
        // At least 2600 coins; the bound is open upwards because the boxes and the level may give
        // more.
        EXPECT_GE(gameManager().playerState.coins, 2000 + 50 + 500 + 50);
        EXPECT_EQ(gameManager().xpClass.level, 2);
        EXPECT_GE(gameManager().candies[0].transportedCount, 9);
        temporary.write("belongings", belongings());
        temporary.write("demand", std::to_string(gameManager().totalDemand()));
        quit();
    });

    // A day and one hour: the day brings the daily bonus, and since whole days do not count as
    // waiting, the extra hour is what raises the demand.
    options.epoch += 25 * 60 * 60;
    launchGame();
    const GameManager& game = gameManager();
    // This comparison comes before the wait for the bonus, whose five candies would change the
    // list.
    EXPECT_EQ(belongings(), readFile(temporary.path() + "/belongings"));
    EXPECT_GT(game.totalDemand(), std::stoi(readFile(temporary.path() + "/demand").value()));
    EXPECT_LT(game.happyMeter, 100);

    const int stored = game.candies[0].createdCount;
    waitFor("5 X");
    EXPECT_TRUE(sees(std::to_string(game.playerState.coins)));
    // The bonus is in the save while its popup is still open, before okay is tapped. With 3
    // candies stored, the save would read 8.
    EXPECT_EQ(saved("c_created_0"), std::to_string(stored + 5));
    tapOn("DailyBonus/Popup/okay.png");
    wait(0.5);
    go("0_MainMenuScene/button_mission.png", "MissionsScene");
    wait(1.1);
    EXPECT_TRUE(sees("MissionsScene/claim_button.png")) << "level 1 has the five stars of the first mission";
}

INSTANTIATE_TEST_SUITE_P(, FirstTwoDays, Values(kPhone, kTablet),
                         [](const auto& info) { return PrintToString(info.param); });

} // namespace
} // namespace lolly
