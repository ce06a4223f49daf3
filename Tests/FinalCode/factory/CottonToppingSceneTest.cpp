/*
 * Decorates a cotton candy from the item lists and checks where each piece lands, in which layer
 * it is drawn and whether it replaces the one before. CottonDecoration only turns a short mode
 * name into the button to press; opening, picking and dragging come from DecorationTest. The usual
 * order is open(), choose() and pick(), after which placeOf() or isPlaced() reads the result.
 */
#include "support/DecorationTest.h"

namespace lolly {
namespace {

constexpr char kFloss[] = "14_CottonToppingScene/white.png";

class CottonDecoration : public DecorationTest {
public:
    void choose(const std::string& mode) { chooseMode("14_CottonToppingScene/button_" + mode + ".png"); }
};

TEST_F(CottonDecoration, EachKindHasItsVoiceItsPlaceAndItsLayer)
{
    // The index counts from zero: 3 gives the same blue as the fourth jar does in SugarStep.
    open(kCottonFlavor, [] { gameManager().playerState.selectedSugar = 3; });
    EXPECT_EQ(seen(kFloss).at(0).node->color(), (Color{0, 114, 255}));
    EXPECT_EQ(recorded.sounds.back(), "Sounds/vo_stick.wav");

    const struct {
        const char* mode;
        const char* voiceOver;
        const Decorations& items;
        Point place;
        bool keepsEarlierPicks = false;
    } kinds[] = {
        {"add", "Sounds/vo_addon.wav", gameManager().cottonAddOns, {0.7f, 0.7f}},
        {"tag", "Sounds/vo_tag.wav", gameManager().tags, {0.8f, 0.35f}},
        {"wrapper", "Sounds/vo_wrapper.wav", gameManager().cottonWrappers, {0.7f, 0.555f}},
        {"sprinkle", "Sounds/vo_sprinkles.wav", gameManager().sprinkles, {0.7f, 0.67f}, true},
        {"stick", "Sounds/vo_stick.wav", gameManager().sticks, {0.7f, 0.25f}},
    };
    // With the stick last, its voice-over cannot be left over from the opening, which plays it
    // too.
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.mode);
        choose(kind.mode);
        EXPECT_EQ(recorded.sounds.back(), kind.voiceOver);
        pick(kind.items[0]);
        pick(kind.items[1]);
        // A second pick replaces the first, except for sprinkles, which add up.
        EXPECT_EQ(isPlaced(kind.items[0]), kind.keepsEarlierPicks);
        EXPECT_THAT(placeOf(kind.items[1]), IsNear(onBackground(kind.place.x, kind.place.y)));
    }

    std::vector<std::string> layers;
    // The second item of each kind has a picture ending in _2.png; the grid_2.png pictures of the
    // list are left out. The kinds were picked from add-on to stick but are drawn from stick to
    // add-on, so the layer goes by kind and not by the order of picking.
    for (const Drawn& sprite : drawn())
        if (sprite.picture == kFloss ||
            (sprite.picture.ends_with("_2.png") && !sprite.picture.ends_with("grid_2.png")))
            layers.push_back(sprite.picture);
    EXPECT_THAT(layers, testing::ElementsAre("Grid/stick/stick_2.png", kFloss, "Grid/sprinkle/sprinkle_2.png",
                                             "Grid/cotton_wrapper/wrapper_2.png", "Grid/tag/tag_2.png",
                                             "Grid/add/add_2.png"));
}

TEST_F(CottonDecoration, ANewTagHangsWhereTheLastWasButANewAddOnStartsAfresh)
{
    open(kCottonFlavor);
    const Decorations& tags = gameManager().tags;
    const Decorations& addOns = gameManager().cottonAddOns;

    choose("tag");
    pick(tags[0]);
    drag(placeOf(tags[0]), onBackground(0.62f, 0.2f));
    pick(tags[1]);
    EXPECT_THAT(placeOf(tags[1]), IsNear(onBackground(0.62f, 0.2f)));

    choose("add");
    pick(addOns[0]);
    down(placeOf(addOns[0]), 1);
    move(onBackground(0.8f, 0.5f), 1);
    EXPECT_THAT(placeOf(addOns[0]), IsNear(onBackground(0.8f, 0.5f)));
    // The finger still holds the add-on that this pick removes.
    pick(addOns[1]);
    // Finger 1 never touched the new add-on, so moving it must leave that piece at its starting
    // place.
    move(onBackground(0.85f, 0.6f), 1);
    EXPECT_THAT(placeOf(addOns[1]), IsNear(onBackground(0.7f, 0.7f)));
}

TEST_F(CottonDecoration, DraggingGoesOnBehindTheDialog)
{
    open(kCottonFlavor);
    const Decorations& addOns = gameManager().cottonAddOns;
    choose("add");
    pick(addOns[0]);
    // The last add-on is locked, so picking it opens the purchase dialog.
    pick(addOns.back());
    ASSERT_TRUE(sees(kYes));

    drag(placeOf(addOns[0]), onBackground(0.85f, 0.8f));
    EXPECT_THAT(placeOf(addOns[0]), IsNear(onBackground(0.85f, 0.8f)));
}

TEST_F(CottonDecoration, TakesNoPartInTheTutorial)
{
    open(kCottonFlavor);
    EXPECT_FALSE(sees("Tutorial/tutorial_arrow.png"));
    // Collecting books the batch as usual but does not mark the factory tutorial as done.
    tapOn(kCollect);
    EXPECT_EQ(gameManager().candies[kCottonFlavor].createdCount, 10);
    EXPECT_FALSE(gameManager().isFactoryTutorialDone);
}

} // namespace
} // namespace lolly
