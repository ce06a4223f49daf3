/*
 * Plays restaurant rounds through Waiter, which aims the moving gun, drops candies and reads the
 * children's faces. open() writes demand and stock to the store before launch, and setMission()
 * adds a mission whose counter shows how a drop was judged. The cases cover right, wrong, missed
 * and surplus candies, the end of a round, the gun's speed, three frame sizes, and the guided
 * lesson with its lasting mark in the store.
 */
#include "core/GameManager.h"
#include "support/Confectioner.h"
#include "support/Waiter.h"

namespace lolly {
namespace {

using namespace testing;

constexpr auto kSuccess = "RestaurantScene/Popup/Success/background.png";
constexpr auto kFailure = "RestaurantScene/Popup/background.png";
constexpr auto kMap = "Common/map.png";

class Restaurant : public GameTest {
protected:
    using Counts = std::array<int, 6>;

    // Entries left out of the lists count as zero. The keys for demand start at 1 and those for
    // stock at 0, so child 1 and candy 1 use "required_2" and "c_transported_1".
    void open(const Counts& demand, const Counts& stock)
    {
        skipTutorial();
        for (int i = 0; i < 6; ++i) {
            options.store[fmt::format("required_{}", i + 1)] = std::to_string(demand.at(i));
            options.store[fmt::format("c_transported_{}", i)] = std::to_string(stock.at(i));
        }
        launchAt("RestaurantScene");
    }

    /// Before open(): makes the category's mission count this about this candy.
    void setMission(int category, const std::string& event, int candy)
    {
        // Writes the one mission as if an earlier run had left it. Its goal of 9 is far above the
        // one event a test causes, so it stays active and "Cur" can be read back as 1.
        options.store["isNewUser"] = "false";
        for (const char* name : {"MsnIndex", "ActveMsns"})
            options.store[fmt::format("Cat{}{}", category, name)] = "1";
        const std::map<std::string, std::string> mission{{"Obj", "9"},   {"Ind", std::to_string(candy)},
                                                         {"Cur", "0"},   {"Typ", event},
                                                         {"UIStr", "-"}, {"Ach", "false"},
                                                         {"Coins", "1"}, {"XP", "1"},
                                                         {"RCC", "0"},   {"RCI", "0"}};
        for (const auto& [name, value] : mission)
            options.store[fmt::format("C{}M0{}", category, name)] = value;
    }

    bool looks(int child, const std::string& face) const
    {
        return waiter.faceOf(child).picture.ends_with(face + ".png");
    }

    Waiter waiter{*this};
};

TEST_F(Restaurant, FeedingEveryChildPaysFillsTheMeterAndWinsTheRound)
{
    options.store["hmeter"] = "60";
    open({0, 3, 0, 1}, {0, 5, 0, 1});
    // One candy of three: demand falls from 3 to 2, stock from 5 to 4, the meter rises from 60 to
    // about 70, and 50 coins are earned.
    waiter.feed(1);
    EXPECT_TRUE(looks(1, "eat") && sees("x2") && sees("4"));
    EXPECT_NEAR(gameManager().happyMeter, 70, 0.2);
    EXPECT_THAT(events(), Contains("Currency|Earned|Amount: 50"));
    wait(1);
    EXPECT_TRUE(sees("2050"));
    wait(1);
    EXPECT_TRUE(looks(1, "happy"));
    wait(1);
    EXPECT_TRUE(looks(1, "normal")) << "still hungry";

    for (const int child : {3, 1, 1})
        waiter.feed(child);
    EXPECT_EQ(gameManager().happyMeter, 100);
    waitFor(kSuccess, 1.6);
    // The map button must not lead away while the success popup is up. Three seconds later the
    // children are still there.
    tapOn(kMap);
    wait(3);
    EXPECT_TRUE(looks(1, "happy") && looks(3, "happy"));
    // Four candies at 50 coins each: 2000 + 200 = 2200. Candy 1 was fed three times, so 5 - 3 = 2
    // remain.
    EXPECT_EQ(gameManager().playerState.coins, 2200);
    EXPECT_EQ(gameManager().xpClass.xp, 16);
    EXPECT_EQ(gameManager().candies[1].transportedCount, 2);
    Confectioner(*this).openLuckyBox();
}

TEST_F(Restaurant, OnlyAHungryChildPaysAndCountsForTheMission)
{
    setMission(1, "Feed", 0);
    open({1, 1}, {2, 1});
    waiter.feed(0);
    wait(3);
    // The second candy finds child 0 satisfied. It is eaten and leaves the stock, but the coins
    // stay at 2050 and the mission at 1. Child 1's open order keeps the round from being won.
    waiter.feed(0);
    EXPECT_TRUE(looks(0, "eat") && sees("x0"));
    EXPECT_EQ(gameManager().candies[0].transportedCount, 0);
    EXPECT_EQ(gameManager().children[0].demand, 0);
    EXPECT_EQ(gameManager().playerState.coins, 2050);
    EXPECT_EQ(saved("C1M0Cur"), "1");
}

TEST_F(Restaurant, TheWrongChildIsDisgustedAndRunningOutLosesTheRound)
{
    setMission(5, "UnhappyKid", 0);
    // Candy 0 is the only wanted one in stock. Once it is gone the round is lost, and the seven
    // pieces of candy 2 do not save it because nobody asked for them.
    open({1, 1}, {1, 0, 7});
    waiter.dropOn(1);
    waitFor("RestaurantScene/Characters/2/disgusted.png", 2.5);
    EXPECT_EQ(saved("C5M0Cur"), "1");
    EXPECT_EQ(gameManager().totalDemand(), 2);

    wait(1);
    EXPECT_TRUE(sees(kFailure));
    EXPECT_EQ(recorded.timesPlayed("Sounds/lose.wav"), 1);
    tapOn("RestaurantScene/Popup/ok_button.png");
    waitForScreen("MainMenuScene");
    EXPECT_EQ(gameManager().playerState.coins, 2000);
}

TEST_F(Restaurant, AMissIsWastedAndAnEmptyGunDropsNothing)
{
    setMission(5, "WasteCandy", 0);
    // Candy 1 stays in stock for child 1, so wasting the single candy 0 does not lose the round.
    // The tap that follows finds the gun empty and must not play the drop sound again.
    open({0, 1}, {1, 1});
    waiter.dropAt(1000);
    tap(kPhone.center());
    wait(3);
    EXPECT_EQ(recorded.timesPlayed("Sounds/candy_drop.wav"), 1);
    EXPECT_EQ(saved("C5M0Cur"), "1");
    EXPECT_FALSE(sees(gameManager().candies[0].getInGameImageName()) || sees(kFailure));
    tapOn(kMap);
    waitForScreen("MainMenuScene");
}

TEST_F(Restaurant, ACandyIsJudgedAsWhatWasDroppedWhateverIsSelectedMeanwhile)
{
    setMission(5, "UnhappyKid", 0);
    open({0, 2}, {5, 5});
    waiter.dropOn(1);
    // The selection changes while candy 0 is in the air. Judged by the selection it would satisfy
    // child 1; judged as dropped it disgusts the child and the demand stays at 2. The second half
    // swaps the roles and must count as fed.
    waiter.select(1);
    wait(Waiter::kFallSeconds);
    EXPECT_TRUE(sees("x2"));
    EXPECT_EQ(saved("C5M0Cur"), "1");

    waiter.dropOn(1);
    waiter.select(0);
    wait(Waiter::kFallSeconds);
    EXPECT_TRUE(sees("x1"));
}

TEST_F(Restaurant, TheRoundIsNotLostWhileTheWinningCandyFalls)
{
    open({1}, {2});
    // The miss brings a test 2.1 s after its drop, when the last candy is in the air.
    const float face = waiter.faceOf(0).box.center().x;
    // Lands 1.8 × 180 = 324 units beside the face and misses. The next drop uses up the stock of
    // two, so when the test comes the stock is empty and the demand still 1, which must not count
    // as lost yet.
    waiter.dropAt(face + 1.8f * 180);
    waiter.dropAt(face);
    waitFor(kSuccess, 3);
    EXPECT_EQ(recorded.timesPlayed("Sounds/lose.wav"), 0);
}

TEST_F(Restaurant, TheGunStartsFasterAtAHigherLevelAndSpeedsUpToItsLimit)
{
    options.store["xpl"] = "5";
    open({1}, {});
    const auto speed = [&] {
        float fastest = 0;
        for (int frame = 0; frame < 10; ++frame) {
            const float before = centerOf(kCandyGun).x;
            runFrame();
            // A frame in which the gun turns round covers less ground, so the fastest of ten is
            // taken. At 60 frames a second, 5 units in a frame make 300 a second.
            fastest = std::max(fastest, 60 * std::abs(centerOf(kCandyGun).x - before));
        }
        return fastest;
    };
    EXPECT_NEAR(speed(), 300, 1);
    wait(400);
    EXPECT_NEAR(speed(), 450, 1);
}

class RestaurantRow : public Restaurant, public WithParamInterface<Size> {};

TEST_P(RestaurantRow, ACandyOverTheMiddleOfAFaceReachesThatMouthAndNoOther)
{
    options.frameSize = GetParam();
    open({2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2});
    for (int child = 0; child < 6; ++child) {
        // Three seconds let the face of the child before return to normal, or its "eat" picture
        // could be taken for a second hit.
        wait(3);
        waiter.feed(child);
        for (int other = 0; other < 6; ++other) {
            EXPECT_EQ(looks(other, "eat"), other == child) << child << " and " << other;
            // Children up to this one have had one of their two candies, so they are at 1 and the
            // rest at 2. A candy that went to a neighbour would upset the pattern.
            EXPECT_EQ(gameManager().children[other].demand, other <= child ? 1 : 2);
        }
    }
}

// The size becomes part of the test's name, so it has to print as letters, digits or underscores,
// which is all that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(, RestaurantRow, Values(kPhone, kTablet, Size{800, 480}),
                         [](const auto& info) { return PrintToString(info.param); });

using RestaurantLesson = Restaurant;

TEST_F(RestaurantLesson, LeadsByTheHandForgivesAMissAndThanksOnce)
{
    launchAt("RestaurantScene");
    EXPECT_FALSE(sees(kMap));
    hear(*this, "This looks like fun!");
    // Tries the wrong things first: an empty spot, a candy before the child, then another candy
    // than 4. None of them may bring the next speaker.
    tap({100, 400});
    waiter.select(4);
    tap(waiter.faceOf(4).box.center());
    waiter.select(1);
    EXPECT_FALSE(sees("Tutorial/cottie.png"))
        << "only the child, and then only Muddy Bears, move the lesson on";
    EXPECT_NEAR(centerOf("Tutorial/tutorial_arrow.png").y,
                centerOf(gameManager().candies[4].getButtonImageName()).y, 2);
    waiter.select(4);
    hear(*this, "Aim for the Kid");
    wait(0.6);

    waiter.dropAt(300);
    waiter.dropOn(4);
    wait(0.1);
    // This tap comes 0.1 s after the good drop and sends one more candy down. The eating sound
    // plays twice, but there is one thank-you and one payment of 50.
    tap(kPhone.center());
    waitFor("Tutorial/kid_smiling.png", 4);
    EXPECT_EQ(recorded.timesPlayed("Sounds/eaiting_sound.wav"), 2);
    wait(1);
    EXPECT_EQ(seen("Tutorial/kid_smiling.png").size(), 1u);
    hear(*this, "Yummy!");
    hear(*this, "Good Job!");
    waitForScreen("MainMenuScene");

    EXPECT_EQ(gameManager().playerState.coins, 2050);
    EXPECT_EQ(gameManager().candies[4].transportedCount, 0);
    EXPECT_TRUE(gameManager().isRestaurantTutorialDone);
    // The lesson marks only itself as done. The tour as a whole is not stored as finished yet;
    // EndOfTheTour below covers that.
    EXPECT_EQ(saved("tutorial"), std::nullopt);
}

class EndOfTheTour : public GameTest, public WithParamInterface<int> {};

TEST_P(EndOfTheTour, IsStoredWithTheWalletEvenWhenTheDemandIsFull)
{
    // With the restaurant lesson already done, entering the restaurant is what finishes the tour.
    // The mark and the 77 coins must both be saved right after the launch, before anything is fed.
    launchAt("RestaurantScene", [] {
        gameManager().isRestaurantTutorialDone = true;
        gameManager().children[0].demand = GetParam();
        gameManager().playerState.coins = 77;
    });
    EXPECT_EQ(saved("tutorial"), "true");
    EXPECT_EQ(saved("player_score"), "77");
    wait(10);
    EXPECT_LT(gameManager().happyMeter, 100) << "the game clock runs";
}

INSTANTIATE_TEST_SUITE_P(Demand, EndOfTheTour, Values(1, 3));

} // namespace
} // namespace lolly
