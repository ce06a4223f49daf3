/*
 * Decorates a candy by picking from the lists and dragging over the background, then checks where
 * the pieces lie. pick() places an item, drag() tries to move it and placeOf() reads the outcome,
 * with the expected places mostly given as fractions of the background. Tests that are not about
 * the first visit call skipTutorial() before open(), since the tutorial changes what the screen
 * shows and answers to.
 */
#include "factory/ToppingScene.h"

#include "support/DecorationTest.h"

namespace lolly {
namespace {

constexpr char kIcingButton[] = "11_ToppingScene/button_icing.png";
constexpr char kWrapperButton[] = "11_ToppingScene/button_wrapper.png";
constexpr char kChosen[] = "11_ToppingScene/selected_circle.png";
constexpr char kArrow[] = "Tutorial/tutorial_arrow.png";

using CandyDecoration = DecorationTest;

TEST_F(CandyDecoration, HasOneIcingThatMovesAndOneWrapperThatStays)
{
    skipTutorial();
    open(1);
    const Decorations& icings = gameManager().icings;
    const Decorations& wrappers = gameManager().wrappers;
    EXPECT_EQ(recorded.timesPlayed("Sounds/vo_icing.wav"), 1);
    EXPECT_THAT(centerOf(kChosen), IsNear(centerOf(kIcingButton)));

    pick(icings[0]);
    EXPECT_THAT(placeOf(icings[0]), IsNear(onBackground(0.65f, 0.67f)));
    EXPECT_THAT(particles(), testing::Contains("Particles/ColoredStars.plist"));
    drag(placeOf(icings[0]), onBackground(0.8f, 0.7f));
    // The new icing replaces the old one and takes over its dragged place, 0.8 and 0.7, instead of
    // the 0.65 and 0.67 where the first one landed.
    pick(icings[1]);
    EXPECT_FALSE(isPlaced(icings[0]));
    EXPECT_THAT(placeOf(icings[1]), IsNear(onBackground(0.8f, 0.7f)));

    chooseMode(kWrapperButton);
    EXPECT_EQ(recorded.timesPlayed("Sounds/vo_wrapper.wav"), 1);
    EXPECT_EQ(seen(kChosen).size(), 1u);
    EXPECT_THAT(centerOf(kChosen), IsNear(centerOf(kWrapperButton)));
    EXPECT_FALSE(sees(icings[0].getGridImageName()));
    pick(wrappers[0]);
    pick(wrappers[1]);
    // A wrapper must ignore the drag: it is expected at 0.65 and 0.23, not at the target.
    drag(placeOf(wrappers[1]), onBackground(0.8f, 0.4f));
    EXPECT_FALSE(isPlaced(wrappers[0]));
    EXPECT_THAT(placeOf(wrappers[1]), IsNear(onBackground(0.65f, 0.23f)));
}

TEST_F(CandyDecoration, NothingIsDraggedBehindTheDialog)
{
    skipTutorial();
    open(0);
    const Decorations& icings = gameManager().icings;
    pick(icings[0]);
    const Point start = placeOf(icings[0]);
    const Point target = onBackground(0.85f, 0.8f);

    // This pick raises a question instead of placing the icing. The drag must do nothing while it
    // is open; the same drag works after the answer, which shows that the dialog was what held it
    // back.
    pick(icings.back());
    drag(start, target);
    answer(kNo);
    EXPECT_THAT(placeOf(icings[0]), IsNear(start));
    EXPECT_EQ(gameManager().playerState.coins, 2000);

    drag(start, target);
    EXPECT_THAT(placeOf(icings[0]), IsNear(target));
}

TEST_F(CandyDecoration, TheFirstVisitPointsAtTheCollectButton)
{
    // skipTutorial() is left out on purpose, so the arrow shows, the icing voice keeps quiet and
    // the menu button brings out no home button.
    open(1);
    EXPECT_TRUE(sees(kArrow));
    EXPECT_EQ(recorded.timesPlayed("Sounds/vo_icing.wav"), 0);
    answer("BaseScene/button_menu.png");
    EXPECT_FALSE(sees("BaseScene/button_home.png"));

    tapOn(kCollect);
    EXPECT_FALSE(sees(kArrow));
    EXPECT_TRUE(gameManager().isFactoryTutorialDone);
}

TEST_F(CandyDecoration, ACoatingLiesOnTheCandyThoughNoButtonOffersIt)
{
    skipTutorial();
    open(3);
    EXPECT_FALSE(sees("11_ToppingScene/button_coating.png"));
    // The mode is set directly because no button leads to it. The cast to a reference throws if
    // another screen is running, so the test fails here and not at a later check.
    dynamic_cast<ToppingScene&>(director().runningScene()->screen()).setMode(kToppingModeCoating);
    wait(1.1);

    const Decorations& coatings = gameManager().coatings;
    pick(coatings[0]);
    pick(coatings[1]);
    EXPECT_FALSE(isPlaced(coatings[0]));
    EXPECT_THAT(placeOf(coatings[1]), IsNear(centerOf("10_PolishScene/flavor_3/candy.png")));
}

} // namespace
} // namespace lolly
