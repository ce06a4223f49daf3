/*
 * Plays the steps of the candy line by touch and checks what the player sees and hears while
 * pouring, beating, freezing and coating. The tests open a step through StepTest, move its tools
 * with `cook`, let time run with wait() and then compare pictures, particles, sounds and
 * progress(). Beating and coating advance by counted finger moves and freezing by time, so the
 * exact numbers of moves and seconds are part of what is checked.
 */
#include "FinalCode/factory/StepTest.h"
#include "replay/Screens.h"

namespace lolly {
namespace {

using namespace testing;

using IngredientStep = StepTest;
using BeatingStep = StepTest;
using FreezingStep = StepTest;
using CoatingStep = StepTest;

constexpr char kBowl[] = "4_IngredientScene/bowl.png";
constexpr char kSugar[] = "4_IngredientScene/Ingredients/ingredient_1.png";
constexpr char kFlour[] = "4_IngredientScene/Ingredients/ingredient_2.png";
constexpr char kBeater[] = "5_BeatingScene/beater.png";

TEST_F(IngredientStep, OnlyTheIngredientInPlayMovesAndItGoesHomeUnlessPoured)
{
    open("IngredientScene");
    wait(1.1);
    EXPECT_TRUE(sees(kHand));
    const Point sugarHome = centerOf(kSugar);
    const Point flourHome = centerOf(kFlour);

    // The sugar is in play first, so the flour must not follow the finger.
    drag(flourHome, centerOf(kBowl));
    EXPECT_THAT(centerOf(kFlour), IsNear(flourHome));

    // Let go away from the bowl, the sugar is still close to that point at first and is back home
    // a second later. The wide tolerance of 30 leaves room for the start of its way back.
    drag(sugarHome, pixelAt(0.6, 0.2));
    EXPECT_THAT(centerOf(kSugar), IsNear(pixelAt(0.6, 0.2), 30));
    wait(1);
    EXPECT_THAT(centerOf(kSugar), IsNear(sugarHome));
    EXPECT_EQ(cook.pictureWith("opened"), "");
    EXPECT_FALSE(sees(kHand));
}

TEST_F(IngredientStep, EachPourIsSeenAndHeardAndTheNextIsAskedFor)
{
    open("IngredientScene", 0);
    const std::pair<const char*, const char*> pours[]{
        {"ingredient_1", "Particles/sugarParticle.plist"},
        {"ingredient_2", "Particles/sugarParticle.plist"},
        {"flavor_0/ingredient_3", "Particles/cookie_flavor.plist"}};
    // A fragment such as "ingredient_1" matches only the closed picture, since the opened one is
    // named ingredient_opened_1. The empty result 2.3 seconds after the finger lifts therefore
    // means that the closed one is gone.
    for (const auto& [ingredient, stream] : pours) {
        cook.take(ingredient);
        move(centerOf(kBowl));
        up();
        wait(1.3);
        EXPECT_THAT(particles(), ElementsAre(stream));
        EXPECT_FALSE(sees(kNextButton));
        wait(1);
        EXPECT_EQ(cook.pictureWith(ingredient), "");
    }
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_EQ(seen("4_IngredientScene/Ingredients/flavor_0/ingredient_opened_3.png").at(0).opacity, 250);
    EXPECT_THAT(recorded.sounds,
                ElementsAre("Sounds/vo_add_sugar.wav", "Sounds/sugar_drop.wav", "Sounds/vo_add_flour.wav",
                            "Sounds/powder_drop.wav", "Sounds/vo_add_flavor.wav", "Sounds/powder_drop.wav",
                            "Sounds/shimmer.wav"));
}

TEST_F(IngredientStep, ASecondBatchHasOnlyItsOwnFlavorInTheBowl)
{
    open("IngredientScene", 0);
    // Only the selected flavor changes between the two openings, so a picture of flavor 0 could
    // only be left over from the first batch.
    gameManager().playerState.selectedFlavor = &gameManager().flavors[3];
    openScreen("IngredientScene");
    wait(1);
    cook.finishStep();
    cook.leaveBy(kNextButton);
    wait(1);
    EXPECT_NE(cook.pictureWith("ingredient_opened_1"), "");
    EXPECT_NE(cook.pictureWith("flavor_3/ingredient_opened_3"), "");
    EXPECT_EQ(cook.pictureWith("flavor_0"), "");
}

TEST_F(BeatingStep, EveryEightyMovesOverTheBowlMakeTheMixtureSmoother)
{
    open("BeatingScene", 3);
    cook.take(kBeater);
    // The beater stops at the limit of its range, (0.75, 0.65), and 100 moves out there add
    // nothing.
    cook.rub(pixelAt(0.95, 0.95), 100);
    EXPECT_THAT(centerOf(kBeater), IsNear(pixelAt(0.75, 0.65), 1));
    EXPECT_EQ(progress(), 0);

    for (int stage = 1; stage <= 4; ++stage) {
        const std::string mixture = fmt::format("5_BeatingScene/Mixture/flavor_3/mixture_{}.png", stage);
        // 79 moves must not be enough, and the 80th comes after the beater is lifted and taken
        // again: the count survives the pause, and touching down is not itself a move.
        cook.rub(centerOf(kBowl), 79);
        EXPECT_FALSE(sees(mixture));
        up();
        cook.take(kBeater);
        cook.rub(centerOf(kBowl), 1);
        EXPECT_EQ(cook.pictureWith("mixture_"), mixture);
        EXPECT_EQ(progress(), 20 * stage);
    }
    EXPECT_EQ(cook.pictureWith("opened"), "");

    // The fifth run of 80 ends the step, after 400 moves over the bowl in all.
    cook.rub(centerOf(kBowl), 79);
    EXPECT_FALSE(sees(kNextButton));
    cook.rub(centerOf(kBowl), 1);
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_EQ(progress(), 100);
    wait(1.1);
    EXPECT_FALSE(sees(kBeater));
}

TEST_F(FreezingStep, OnePressFrostsTheTrayInTenSeconds)
{
    constexpr char kFog[] = "9_FreezingScene/small_fog.png";
    open("FreezingScene", 0);
    tapOn("9_FreezingScene/flavor_0/tray.png");
    wait(1);
    EXPECT_TRUE(sees(kHand));
    EXPECT_FALSE(sees(kFog));

    tapOn("8_BakingScene/button_off.png");
    EXPECT_FALSE(sees(kHand));
    wait(5);
    EXPECT_NEAR(progress(), 50, 1);
    // The fog thickens with the progress: half of the full opacity of 255 is about 128.
    EXPECT_NEAR(nodeOf(kFog).opacity(), 128, 2);

    // A second press neither stops nor restarts the ten seconds: 5 + 4.8 = 9.8 is still too early,
    // 10.1 is enough.
    tapOn("8_BakingScene/button_on.png");
    wait(4.8);
    EXPECT_FALSE(sees(kNextButton));
    wait(0.3);
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_EQ(progress(), 100);
    EXPECT_EQ(recorded.timesPlayed("Sounds/oven_start.wav"), 1);
}

TEST_F(CoatingStep, MovesOverTheDrumGrowAndCoatTenCandies)
{
    constexpr char kSpray[] = "6_BallMakingScene/spray_white.png";
    const auto frame = [](int number) {
        return fmt::format("6_BallMakingScene/flavor_0/frame_{}.png", number);
    };
    open("BallMakingScene", 0);
    cook.take(kSpray);
    wait(1);
    cook.rub(pixelAt(0.05, 0.7), 20);
    EXPECT_NEAR(centerOf(kSpray).y, kPhone.height / 2, 1);
    EXPECT_EQ(progress(), 0) << "Neither holding still nor spraying beside the drum counts";
    EXPECT_THAT(particles(), ElementsAre("Particles/taning_particle.plist"));

    for (int number = 1; number <= 4; ++number) {
        // The candies grow by an eighth with each frame: 0.5, 0.625, 0.75, 0.875 and at last 1 for
        // frame 5.
        EXPECT_FLOAT_EQ(nodeOf(frame(number)).scale(), 0.5 + 0.125 * (number - 1));
        cook.rub(pixelAt(0.5, 0.4), 99);
        EXPECT_THAT(seen(frame(number)), SizeIs(10));
        cook.rub(pixelAt(0.5, 0.3), 1);
        EXPECT_EQ(progress(), 25 * number);
    }
    EXPECT_FALSE(sees(kNextButton));

    // Progress already reads 100 after 400 moves, but the next button comes only with move 401.
    move(pixelAt(0.5, 0.4));
    EXPECT_TRUE(sees(kNextButton));
    EXPECT_THAT(seen(frame(5)), SizeIs(10));
    EXPECT_FLOAT_EQ(nodeOf(frame(5)).scale(), 1);
    wait(0.6);
    EXPECT_FALSE(sees(kSpray));
}

} // namespace
} // namespace lolly
