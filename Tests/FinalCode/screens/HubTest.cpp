/*
 * Checks the hub itself: where its buttons lead, what the demand board and the arrow show for a
 * given stock and demand, when the missions badge appears, and on which visits adverts come. State
 * is set directly in the game or in the stored options, then the hub is given time or entered
 * again so that it takes notice. The board and the arrow follow changes while the hub is open,
 * once hasNewDemand is raised.
 */
#include "HubFixture.h"
#include "core/MissionManager.h"

namespace lolly {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kNoCandy = "0_MainMenuScene/no_candy_board.png";

class Hub : public HubFixture {
protected:
    /// How far, sideways, the one arrow on show is from the picture.
    float arrowOffsetFrom(const std::string& picture) const
    {
        // Two arrows at once would make the distance below meaningless, so their number is checked
        // first.
        EXPECT_EQ(seen(kArrow).size(), 1u);
        return std::abs(centerOf(kArrow).x - centerOf(picture).x);
    }

    struct Road {
        const char* button;
        const char* screen;
    };

    // The entries hold the same pointers as the constants, which is why a test can compare `button
    // == kRestaurant` without comparing text.
    static constexpr Road kRoads[] = {
        {kFactory, "FlavorSelection"},     {kStorage, "CandyStorageScene"}, {kRestaurant, "RestaurantScene"},
        {kCreature, "PuffSelectionScene"}, {kMissions, "MissionsScene"},    {kTutorial, "StaticTutorial"},
    };
};

TEST_F(Hub, EachButtonCanBeReachedOnATabletAndLeadsToItsScreen)
{
    options.frameSize = kTablet;
    // Demand and carried stock have to meet on the same candy, here 2, or the restaurant would
    // refuse the tap.
    openHubAfterTutorial(
        [](GameManager& game) { game.children[2].demand = game.candies[2].transportedCount = 1; });
    for (const auto& [button, screenName] : kRoads) {
        recorded.clear();
        tapOn(button);
        // The restaurant clicks once more, as it selects its first candy.
        EXPECT_EQ(recorded.timesPlayed(kClick), button == kRestaurant ? 2 : 1) << screenName;
        waitForScreen(screenName, 1);
        reenterHub();
    }
}

TEST_F(Hub, TheServiceButtonsCallTheHostAndLeaveTheHubAwake)
{
    openHubAfterTutorial();
    EXPECT_THAT(reportedScreens(), Contains("Home Screen"));
    // Clears the screen report made on opening, so that the calls and events below come from the
    // taps alone.
    recorded.clear();
    tapOn(kLeaderboard);
    tapOn(kMoreFun);
    tapOn("BaseScene/button_menu.png");
    // The feedback button is reached through the menu, which gets 0.3 s to open.
    wait(0.3);
    tapOn("BaseScene/button_feedback.png");
    for (const char* method : {"showScores", "showMoreApps", "rateApp"})
        EXPECT_EQ(recorded.callsOf(method).size(), 1u) << method;
    EXPECT_THAT(events(),
                testing::IsSupersetOf({"Engagement|Button|Leaderboard", "CrossPromotion|More Apps|Button",
                                       "Networking|Share|Rate"}));
    EXPECT_TRUE(leavesBy(kStorage));
}

TEST_F(Hub, TheDemandBoardShowsOrdersAndFollowsNewOnes)
{
    // Of six children two want something, so "x 0" must stand there four times. A wanted candy is
    // drawn at opacity 255, an unwanted one at 70. The 10 checks that two digits fit the format
    // and stand level with the picture of the right candy.
    openHubAfterTutorial([](GameManager& game) {
        game.children[0].demand = 9;
        game.children[3].demand = 10;
    });
    EXPECT_EQ(seen("x 9").at(0).opacity, 255);
    EXPECT_EQ(seen("x 0").size(), 4u);
    EXPECT_EQ(seen("x 0").at(0).opacity, 70);
    EXPECT_NEAR(centerOf("x10").y, centerOf("0_MainMenuScene/Resturant_popup/flavor_3.png").y, 1);

    gameManager().children[0].demand = 0;
    gameManager().children[5].demand = 2;
    // Changing a demand is not enough by itself: the flag tells the board to look again, and 1.1 s
    // are allowed for that.
    gameManager().hasNewDemand = true;
    waitFor("x 2", 1.1);
    EXPECT_EQ(seen("0_MainMenuScene/Resturant_popup/flavor_5.png").at(0).opacity, 255);
    EXPECT_EQ(seen("0_MainMenuScene/Resturant_popup/flavor_0.png").at(0).opacity, 70);
}

TEST_F(Hub, TheRestaurantIsShutAndTheArrowShowsWhatToDoUntilAWantedCandyIsThere)
{
    // Candy 1 is in stock from the start but nobody wants it, so the restaurant stays shut until
    // child 1 asks for it at the end.
    openHubAfterTutorial([](GameManager& game) { game.candies[1].transportedCount = 3; });
    GameManager& game = gameManager();
    // Raises the flag anew for each step and leaves the hub the time to notice it.
    const auto announce = [&] {
        game.hasNewDemand = true;
        wait(1.1);
    };
    EXPECT_LT(arrowOffsetFrom(kMissions), 20) << "nobody wants anything";
    EXPECT_FALSE(leavesBy(kRestaurant));
    EXPECT_THAT(recorded.sounds, ElementsAre("Sounds/no_candy.wav"));

    game.children[0].demand = 1;
    announce();
    EXPECT_LT(arrowOffsetFrom(kFactory), 20) << "nothing is made";

    // Candy 5 is not the one wanted, yet the arrow moves on: any candy that is made and not yet
    // carried points to the creature.
    game.candies[5].createdCount = 1;
    announce();
    EXPECT_LT(arrowOffsetFrom(kCreature), 20) << "something waits to be carried";
    EXPECT_TRUE(sees(kNoCandy));

    game.children[1].demand = 1;
    announce();
    EXPECT_FALSE(sees(kNoCandy));
    EXPECT_TRUE(leavesBy(kRestaurant));
}

TEST_F(Hub, TheMissionsButtonCountsWhatCanBeClaimed)
{
    constexpr auto kBadge = "0_MainMenuScene/mission_notification.png";
    openHubAfterTutorial();
    EXPECT_FALSE(sees(kBadge));

    for (const int row : {1, 3})
        missionManager().getCurrentActiveMissions().at(row).mission->isAchieved = true;
    // The flags are set behind the hub's back, so it is entered again before the badge is read.
    reenterHub();
    EXPECT_THAT(centerOf("2"), IsNear(centerOf(kBadge), 1));
}

class HubAdverts : public HubFixture {
protected:
    /// The placements of the interstitials that `entries` visits bring, each with the number of its visit.
    std::vector<std::string> advertsOver(int entries)
    {
        // The hub is already open when this is called, so visit 1 needs no reenterHub(). The log
        // is cleared after each visit, or an advert would be counted again for the next one.
        // testing::Value() only answers yes or no, so lines that do not match fail nothing.
        std::vector<std::string> shown;
        for (int entry = 1; entry <= entries; ++entry) {
            if (entry > 1)
                reenterHub();
            for (const std::string& line : recorded.logLines)
                for (const char* placement : {"game_start", "game_end"})
                    if (testing::Value(line, AllOf(HasSubstr("Show"), HasSubstr(placement))))
                        shown.push_back(fmt::format("{} {}", entry, placement));
            recorded.clear();
        }
        return shown;
    }
};

TEST_F(HubAdverts, ComeWithEveryThirdVisit)
{
    options.store["isAfterFirstSession"] = "true";
    launchAt("MainMenuScene");
    waitForScreen("MainMenuScene");
    // The two placements take turns, and the count goes on through both: 3, 6, 9.
    EXPECT_THAT(advertsOver(9), ElementsAre("3 game_start", "6 game_end", "9 game_start"));
}

TEST_F(HubAdverts, WaitLongerOnTheFirstRun)
{
    launchAt("MainMenuScene");
    waitForScreen("MainMenuScene");
    // Without the stored mark of an earlier session, nine visits bring a single advert, on the
    // seventh.
    EXPECT_THAT(advertsOver(9), ElementsAre("7 game_start"));
}

} // namespace
} // namespace lolly
