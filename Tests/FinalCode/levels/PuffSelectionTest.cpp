/*
 * Tests the screen where a creature is chosen, paid for and sent into a level. Each test seeds the
 * saved store before the launch, taps booths and buttons, and then reads the outcome from
 * gameManager(), the reported events and the pictures on screen. PuffTrip follows the whole way
 * from the hub through a won level and back, LevelChoice checks which map is drawn, and the rest
 * stay near the selection screen. Paying, filling the pocket and delivering all change the same
 * game state, so the numbers of one step carry into the next.
 */
#include "core/GameManager.h"
#include "scene/Director.h"
#include "support/Pilot.h"
#include "support/Waiter.h"

namespace lolly {
namespace {

using namespace testing;

constexpr auto kStart = "15_PuffSelectionScene/start.png";
constexpr auto kSkip = "15_PuffSelectionScene/skip_button.png";
constexpr auto kBite = "15_PuffSelectionScene/bite_box.png";
constexpr auto kCottie = "15_PuffSelectionScene/cottie_box.png";
constexpr auto kChosen = "15_PuffSelectionScene/green.png";
constexpr auto kHubCreature = "0_MainMenuScene/Puff/character.png";

class PuffSelection : public GameTest {
protected:
    void open(const std::map<std::string, std::string>& store)
    {
        // Replaces the whole store, so entries that a test made earlier are lost. The launch comes
        // last because the game has to start with these values.
        options.store = store;
        skipTutorial();
        launchAt("PuffSelectionScene");
    }

    // The green mark is a picture of its own, so a booth counts as chosen when the middle of the
    // mark lies inside it.
    bool isChosen(const char* booth) const { return boxOf(booth).contains(centerOf(kChosen)); }
};

// One creature's journey: its fee in coins, and the xp that is earned once at the start and once
// more on delivery.
struct Trip {
    const char* name;
    const char* booth;
    Size frame;
    int fee;
    int xp;
};

class PuffTrip : public GameTest, public WithParamInterface<Trip> {};

TEST_P(PuffTrip, FromTheHubThroughALevelAndBackWithTheCandiesDelivered)
{
    const auto& [name, booth, frame, fee, xp] = GetParam();
    options.frameSize = frame;
    // The coins equal the fee, so paying must leave exactly 0.
    options.store = {{"tutorial", "true"}, {"player_score", std::to_string(fee)}, {"c_created_3", "25"}};
    launchAt("MainMenuScene", [] { gameManager().isTitleShown = true; });
    const Rect hub = boxOf("0_MainMenuScene/background.png");
    tapOn(kHubCreature);
    waitForScreen("PuffSelectionScene");
    tapOn(booth);
    tapOn(kStart);
    // A second tap on the same button must neither charge nor reward again: xp below is still a
    // single share.
    tapOn(kStart);
    waitForScreen("LevelLayer");
    const GameManager& game = gameManager();
    EXPECT_EQ(game.playerState.coins, 0);
    EXPECT_EQ(game.xpClass.xp, xp);
    EXPECT_THAT(events(), Contains(std::string("Game_Play|Selection|PuffName: ") + name));

    ASSERT_TRUE(Pilot(*this).win());
    wait(1);
    tapOn("Layers/Buttons/next_level.png");
    waitForScreen("MainMenuScene");
    // The hub has to come back at the same place and scale as before the trip.
    EXPECT_EQ(boxOf("0_MainMenuScene/background.png"), hub);
    EXPECT_EQ(game.candies[3].transportedCount, 25);
    // Start and delivery each give one share: 30 + 30 for Bite, 20 + 20 for Cottie.
    EXPECT_EQ(game.xpClass.xp, 2 * xp);
    EXPECT_GT(game.playerState.coins, 0);
}

INSTANTIATE_TEST_SUITE_P(, PuffTrip,
                         Values(Trip{"Bite", kBite, kPhone, 100, 30},
                                Trip{"Cottie", kCottie, kTablet, 300, 20}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PuffSelection, TheChosenCreatureWakesAndTheOtherFallsAsleep)
{
    open({});
    EXPECT_TRUE(isChosen(kBite) && sees("15_PuffSelectionScene/cotton/sleeping/sleeping_7.png"));
    tapOn(kCottie);
    wait(1);
    EXPECT_TRUE(isChosen(kCottie) && sees("15_PuffSelectionScene/bite/sleeping/sleeping_10.png"));
    // One frame of a running animation shows only briefly, so the test waits for it instead of
    // looking once.
    waitFor("15_PuffSelectionScene/cotton/standing/standing_5.png", 1);
    EXPECT_THAT(particles(), ElementsAre("Particles/z_particle.plist"));
}

TEST_F(PuffSelection, ThePocketFillsEvenlyWithWhatIsWantedAndInStorage)
{
    // The required_ keys run one ahead of the c_ keys: required_1 belongs with c_created_0.
    open({{"required_1", "30"},
          {"c_created_0", "30"},
          {"required_2", "3"},
          {"c_created_1", "1"},
          {"required_3", "9"},
          {"c_created_2", "9"},
          {"c_transported_2", "2"}});
    const auto pocket = [] {
        const auto& candies = gameManager().candies;
        return std::array{candies[0].pocketCount, candies[1].pocketCount, candies[2].pocketCount};
    };
    // Ten candies in all. The second kind has just one in storage, and the other nine are split 5
    // and 4.
    EXPECT_THAT(pocket(), ElementsAre(5, 1, 4));
    tapOn(kCottie);
    tapOn(kBite);
    // Choosing Bite again brings the pocket to 20. The second kind still gives 1, the third gives
    // all it has left, 9 - 2 = 7, and the first fills up the remaining 12.
    EXPECT_THAT(pocket(), ElementsAre(12, 1, 7));
}

TEST_F(PuffSelection, ShortCoinsChangeNothingAndTheSkipDeliversWithoutALevel)
{
    // One coin short of Cottie's fee of 300, and well short of the 500 that skipping costs.
    open({{"player_score", "299"}, {"c_created_0", "4"}});
    GameManager& game = gameManager();
    tapOn(kCottie);
    for (const char* button : {kStart, kSkip}) {
        tapOn(button);
        ASSERT_TRUE(sees("You do not have enough coins!"));
        tapOn("Dailog/cross_button.png");
        wait(1);
    }
    // The sum stays 299 when no coin is spent and no xp is given.
    EXPECT_EQ(game.playerState.coins + game.xpClass.xp, 299);

    game.playerState.coins = 500;
    tapOn(kSkip);
    waitForScreen("MainMenuScene");
    EXPECT_EQ(game.playerState.coins, 0);
    EXPECT_EQ(game.xpClass.xp, 10);
    EXPECT_EQ(game.candies[0].transportedCount, 4);
    EXPECT_THAT(events(), Contains("Currency|Spent|AutoTeleport: 500"));
}

TEST_F(PuffSelection, OnceTheFeeIsPaidTheHomeButtonCannotCallTheTripOff)
{
    open({});
    // Opens the settings fan, since the home button is hidden until then. The records are cleared
    // afterwards, so the lists below hold only what the start caused.
    tapOn("BaseScene/button_menu.png");
    wait(0.5);
    recorded.clear();
    tapOn(kStart);
    // Comes after the payment, so it must be ignored. If it worked, the hub would open instead of
    // the level.
    tapOn("BaseScene/button_home.png");
    waitForScreen("LevelLayer", 2);
    EXPECT_THAT(reportedScreens(), ElementsAre("Puff_Play Selection"));
    EXPECT_THAT(events(), ElementsAre("Currency|Spent|Amount: 100", "Game_Play|Selection|PuffName: Bite",
                                      "Game_Play|Selection|Play"));
}

class LevelChoice : public PuffSelection, public WithParamInterface<std::array<int, 3>> {};

TEST_P(LevelChoice, FollowsTheXpLevelAndChance)
{
    const auto [xpLevel, draw, level] = GetParam();
    open({{"xpl", std::to_string(xpLevel)}});
    // Fixed only now, so that opening the screen cannot use up the draw. At xp level 9, for
    // instance, a draw of 4 must lead to level 8.
    random.dictate({static_cast<std::uint32_t>(draw)});
    tapOn(kStart);
    waitForScreen("LevelLayer");
    EXPECT_EQ(gameManager().selectedLevel->mapFile, fmt::format("Levels/Level_{}.tmx", level));
    EXPECT_TRUE(sees("01:00"));
}

INSTANTIATE_TEST_SUITE_P(, LevelChoice,
                         Values(std::array{2, 2, 1}, std::array{9, 4, 8}, std::array{30, 2, 22}));

TEST_F(PuffSelection, TheTutorialAdmitsOnlyBiteAndThenAFreeStart)
{
    // Launched directly, because open() would skip the tutorial.
    launchAt("PuffSelectionScene");
    hear(*this, "Let me introduce you to Bite!");
    for (const char* button : {kCottie, kSkip, kStart})
        tapOn(button);
    tapOn(kBite);
    hear(*this, "Yaaay!");
    for (const char* button : {kCottie, kSkip, kBite})
        tapOn(button);
    // Gives a tap that was wrongly accepted time to show its effect before the check.
    wait(2);
    ASSERT_TRUE(isChosen(kBite) && !sees("Tutorial/cottie.png"));
    tapOn(kStart);
    waitForScreen("LevelLayer");
    // These are the coins a new game begins with, so the start cost nothing.
    EXPECT_EQ(gameManager().playerState.coins, 2000);
}

} // namespace
} // namespace lolly
