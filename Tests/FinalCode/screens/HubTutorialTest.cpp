/*
 * Follows the guided tour across the hub, from the title's pan to the last stop. Which part plays
 * depends on the flags in the game: with none set the talk leads to the restaurant, then to the
 * factory, then to the creature, and with all three set back to the restaurant without a word.
 * Each case sets the flags for its own part, taps through the talk with hear(), and ends with
 * expectOnlyWayOn().
 */
#include "HubFixture.h"

namespace lolly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto kLogo = "0_MainMenuScene/1-Title/logo.png";
constexpr auto kChild = "Tutorial/kid_sad.png";
constexpr auto kCottie = "Tutorial/cottie.png";

class HubTour : public HubFixture {
protected:
    // Checks speaker and text before the tap that moves the talk on, so calls must follow the
    // order of the lines.
    void hear(const char* speaker, const std::string& beginning)
    {
        EXPECT_TRUE(sees(speaker)) << beginning;
        EXPECT_THAT(texts(), Contains(StartsWith(beginning)));
        tap({640, 690});
    }

    // The arrow has to lie within 200 units of `admitted`; squares are compared, which saves the
    // root. Each other button is tried first and `admitted` last, because its tap leaves the hub.
    // A refused button that opened a popup would show up there as well.
    void expectOnlyWayOn(const std::string& admitted)
    {
        const Point toButton = centerOf(admitted) - centerOf(kArrow);
        EXPECT_LT(toButton.lengthSquared(), 200 * 200);
        for (const char* button : {kFactory, kStorage, kRestaurant, kCreature, kTutorial, kMissions, kDaily,
                                   kLeaderboard, kDemandBoard}) {
            if (button != admitted) {
                EXPECT_FALSE(leavesBy(button)) << button;
            }
        }
        EXPECT_THAT(recorded.callsOf("showScores"), IsEmpty());
        EXPECT_TRUE(leavesBy(admitted)) << "a popup would have switched the buttons off";
    }
};

TEST_F(HubTour, TheTitlePansDownToTheMapOnceARun)
{
    launchAt("MainMenuScene");
    waitForScreen("MainMenuScene");
    // The times add up from the opening of the screen: logo at 3.5 s, map meeting the title's
    // picture without a gap at 6.3 s, no bubble and no working button yet at 8.3 s, first bubble
    // by 9.5 s.
    wait(3.5);
    EXPECT_EQ(seen(kLogo).at(0).opacity, 255);
    EXPECT_FALSE(sees(kFactory));

    wait(2.8);
    EXPECT_NEAR(boxOf("0_MainMenuScene/1-Title/splash_bg.png").maxY(),
                boxOf("0_MainMenuScene/background.png").minY(), 0.01);
    EXPECT_TRUE(sees("0_MainMenuScene/1-Title/mushrooms_layer.png"));

    wait(2);
    EXPECT_FALSE(sees(kChild));
    tapOn(kMoreFun);
    EXPECT_THAT(recorded.callsOf("showMoreApps"), IsEmpty());

    waitFor(kChild, 1.2);
    EXPECT_THAT(centerOf("0_MainMenuScene/background.png"), IsNear(kPhone.center()));
    wait(6.1);
    EXPECT_FALSE(sees("0_MainMenuScene/1-Title/fog_layer.png"));

    // A second entry in the same run skips the title, and the tour's bubble is there at once.
    reenterHub();
    EXPECT_FALSE(sees(kLogo));
    EXPECT_TRUE(sees(kChild));
}

TEST_F(HubTour, BeginsWithTheRestaurant)
{
    openHub();
    tapOn("BaseScene/button_menu.png");
    EXPECT_TRUE(sees("BaseScene/button_camera.png")) << "the settings stay within reach";

    // The buttons that the bubble leaves free take their own taps, and the talk waits for one elsewhere.
    recorded.clear();
    tapOn(kLeaderboard);
    tapOn(kMoreFun);
    EXPECT_EQ(recorded.timesPlayed(kClick), 1) << "the leaderboard clicks as it refuses";
    EXPECT_EQ(recorded.callsOf("showMoreApps").size(), 1u);
    for (const char* button : {kRestaurant, kDaily, kMissions})
        EXPECT_FALSE(leavesBy(button)) << button;
    // The refused leaderboard tap leaves no event, so the list holds the one for more apps and
    // nothing else.
    EXPECT_THAT(events(), ElementsAre("CrossPromotion|More Apps|Button"));
    hear(kChild, "Hey I'm Elsa");
    hear(kCottie, "Hi there! I'm Cottie");
    expectOnlyWayOn(kRestaurant);
}

TEST_F(HubTour, GoesOnByTheDemandBoardToTheFactory)
{
    openHub([](GameManager& game) {
        game.isRestaurantTutorialDone = true;
        game.children[0].demand = 7;
    });
    EXPECT_TRUE(sees("3_FlavorSelection/flavor_0.png"));
    hear(kChild, "Looks like someone wants");
    // The talk itself cuts the demand from 7 to 1, whatever was there before.
    EXPECT_EQ(gameManager().children[0].demand, 1);
    tapOn(kDemandBoard);
    EXPECT_FALSE(sees(kCottie)) << "the board waits half a second";

    // The tap just before came too early and was ignored. A second later the same tap is taken,
    // the arrow goes and the talk continues.
    wait(1);
    EXPECT_FALSE(sees("x 7"));
    EXPECT_FALSE(leavesBy(kFactory));
    tapOn(kDemandBoard);
    EXPECT_FALSE(sees(kArrow));
    hear(kCottie, "Let's head over to the Candy Factory");
    expectOnlyWayOn(kFactory);
}

TEST_F(HubTour, ThenToTheCreature)
{
    openHub([](GameManager& game) { game.isRestaurantTutorialDone = game.isFactoryTutorialDone = true; });
    hear(kChild, "So how do we take the Candy");
    hear(kCottie, "Just tap on the Teleport Area");
    expectOnlyWayOn(kCreature);
}

TEST_F(HubTour, EndsAtTheRestaurantWithoutAWord)
{
    openHub([](GameManager& game) {
        game.isRestaurantTutorialDone = game.isFactoryTutorialDone = game.isTeleportTutorialDone = true;
    });
    // There is no bubble to tap away here, so the buttons are tried straight after opening.
    EXPECT_FALSE(sees(kChild) || sees(kCottie));
    expectOnlyWayOn(kRestaurant);
}

} // namespace
} // namespace lolly
