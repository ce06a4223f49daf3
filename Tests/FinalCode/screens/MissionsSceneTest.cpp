/*
 * Works through the missions list on a tablet frame: each row's button must be reachable and lead
 * to the right screen, and claims must pay, store and replace the mission. Missions are achieved
 * by feeding events to missionListener() before the screen opens, as an achieved row decides where
 * the list stands at the start. Rewards are then read from the popup, the saved values and the
 * recorded events.
 */
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "replay/Screens.h"
#include "scene/Director.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

constexpr auto kBar = "MissionsScene/Text_bar.png";
constexpr auto kGo = "MissionsScene/go_now_button.png";
constexpr auto kClaim = "MissionsScene/claim_button.png";

class MissionsScreen : public GameTest {
protected:
    // `prepare` goes along to launchAt() so that the state it sets is there when the screen is
    // built.
    void open(const std::function<void()>& prepare = {})
    {
        options.frameSize = kTablet;
        skipTutorial();
        launchAt("MissionsScene", prepare);
    }

    void scrollToEnd()
    {
        drag({512, 700}, {512, 200});
        wait(2);
    }

    /// The button on the level of a category's icon.
    Rect buttonBeside(const std::string& icon) const
    {
        // A button belongs to the icon when its centre lies strictly between the icon's lower and
        // upper bounds. If the row has none on show, the exception ends the test with the icon's
        // name.
        const Rect row = boxOf("MissionsScene/CatagoryImages/" + icon + "_icon.png");
        for (const Drawn& button : seen(kGo))
            if (button.box.center().y > row.minY() && button.box.center().y < row.maxY())
                return button.box;
        throw std::runtime_error("No button beside " + icon);
    }
};

TEST_F(MissionsScreen, EveryRowCanBeReachedAndItsButtonLeadsToWhereTheWorkIs)
{
    open();
    // The order of the last two rows matters. The restaurant mission first leads to the hub, as
    // nothing wanted is in stock; that visit then supplies candy 2 and a demand for it, and the
    // same button leads to the restaurant.
    const struct {
        const char* icon;
        bool needsScroll;
        const char* screen;
    } rows[] = {{"story", false, "FlavorSelection"},          {"factory", false, "FlavorSelection"},
                {"candystorage", false, "CandyStorageScene"}, {"teleport", true, "PuffSelectionScene"},
                {"restaurant", true, "MainMenuScene"},        {"restaurant", true, "RestaurantScene"}};
    for (const auto& [icon, needsScroll, destination] : rows) {
        SCOPED_TRACE(icon);
        if (needsScroll)
            scrollToEnd();
        const Rect button = buttonBeside(icon);
        EXPECT_LT(button.maxX(), boxOf(kBar).maxX());
        // No text of the list may overlap the button.
        for (const Drawn& each : drawn())
            EXPECT_TRUE(each.text.empty() || each.box.intersection(button).isEmpty()) << each.text;

        tap(button.center());
        waitForScreen(destination, 1);
        // The restaurant is worth the way only with a wanted candy in stock.
        if (screen() == "MainMenuScene")
            gameManager().children[2].demand = gameManager().candies[2].transportedCount = 1;
        openScreen("MissionsScene");
        runFrame();
    }
}

TEST_F(MissionsScreen, AButtonScrolledOutOfViewTakesNoTap)
{
    open();
    const Point first = centerOf(kGo);
    scrollToEnd();
    // Taps every 10 units along the first button's column, from 0 to the first bar still drawn. A
    // button that had scrolled off but still listened would start a change of scene.
    for (int y = 0; y < boxOf(kBar).minY(); y += 10)
        tap({first.x - 60, static_cast<float>(y)});
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(MissionsScreen, ALaterRewardBringsCandiesAndAnEarlyRowLeavesTheListAtItsTop)
{
    const Candy* prize = nullptr;
    open([&] {
        MissionManager& missions = missionManager();
        // The first 300 coins achieve the category's opening mission, which is claimed here only
        // to reach its successor, the one that has a candy as reward. The next 600 achieve that
        // one. `first` is a copy, so it stays valid while the claim and the new assignment change
        // the missions.
        missions.missionListener({nullptr, 300, kEventCoinsMaker});
        const UITO first = missions.getCurrentActiveMissions()[1];
        missions.claimMission(first);
        prize = missions.assignNewMission(*first.catagory).mission->reward.candy;
        missions.missionListener({nullptr, 600, kEventCoinsMaker});
    });
    // The button's place is read before the wait and tapped after it, so the tap misses if the
    // list has scrolled by itself.
    const Point button = centerOf(kClaim);
    wait(1.1);
    recorded.clear();
    tap(button);
    wait(1);
    EXPECT_TRUE(sees(prize->getButtonImageName()) && sees("x1") && sees("x150"));
    EXPECT_EQ(saved(fmt::format("c_created_{}", gameManager().indexOf(*prize))), "1");
    EXPECT_THAT(events(), ElementsAre("Engagement|Claimed|factory_icon", "Currency|Earned|Amount: 150",
                                      "Engagement|Selection|factory_icon"));
}

TEST_F(MissionsScreen, AnAchievedRowScrollsIntoViewAndItsRewardIsStoredWithTheClaim)
{
    open([] { missionManager().missionListener({nullptr, 5, kEventCollectCoins}); });
    wait(1.1);
    EXPECT_TRUE(sees("Collect 5 coins while teleporting candies."));
    tapOn(kClaim);
    // The next mission already takes the slot in the store, together with the coins: 2000 + 100 =
    // 2100. Both are checked before the popup is touched.
    EXPECT_EQ(saved("C4M0Typ"), "UsePortal");
    EXPECT_EQ(saved("player_score"), "2100");

    // Neither a second claim nor the cross may pay again or lose the reward: the total is still
    // 2100 at the end. A reward of zero candies is left out instead of shown as "x0".
    tapOn(kClaim);
    tapOn("1_CandyStorageScene/cross_button.png");
    wait(1);
    EXPECT_TRUE(sees("x100") && !sees("x0"));
    tapOn("RestaurantScene/Popup/Success/Reward_1/box.png");
    waitFor("35", 2);
    EXPECT_EQ(saved("cxp"), "35");

    wait(4);
    scrollToEnd();
    EXPECT_TRUE(sees("Use Portal while teleporting Candies 10 times.") && !sees(kClaim));
    EXPECT_EQ(gameManager().playerState.coins, 2100);
    EXPECT_THAT(events(),
                IsSupersetOf({"Engagement|Claimed|teleport_icon", "Engagement|Selection|teleport_icon"}));
}

} // namespace
} // namespace lolly
