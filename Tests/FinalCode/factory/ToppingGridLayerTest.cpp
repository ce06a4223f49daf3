/*
 * Puts a list of decorations on an otherwise empty screen and checks which touches pick an item.
 * show() gives the list a callback that stores a pointer to the picked item in `picks`, so the
 * tests compare identity and not just equal contents. The test that goes through the lists is
 * repeated for three frame sizes.
 */
#include "factory/ToppingGridLayer.h"

#include "support/DecorationTest.h"

namespace lolly {
namespace {

constexpr char kPanel[] = "Grid/grid_background.png";

class DecorationList : public DecorationTest {
public:
    void SetUp() override { skipTutorial(); }

    ToppingGridLayer* show(Decorations& items)
    {
        Layer* screen = Layer::create();
        auto* list = screen->add(
            ToppingGridLayer::create([this](Decoration& item) { picks.push_back(&item); }, items));
        director().replaceScene(Scene::create(screen));
        wait(1.1);
        return list;
    }

    std::vector<const Decoration*> picks;
};

class DecorationListOnFrame : public DecorationList, public testing::WithParamInterface<Size> {};

TEST_P(DecorationListOnFrame, EveryItemOfEveryListCanBeReachedAndHasItsPictures)
{
    options.frameSize = GetParam();
    open(0);
    GameManager& game = gameManager();
    for (Decorations* items : {&game.coatings, &game.icings, &game.wrappers, &game.flavorZeroAddOns,
                               &game.flavorOneAddOns, &game.flavorThreeAddOns, &game.cottonAddOns,
                               &game.sprinkles, &game.sticks, &game.tags, &game.cottonWrappers}) {
        show(*items);
        EXPECT_TRUE(isInView(items->front()));
        // A sprite keeps its size when its picture is replaced.
        const Size size = Sprite::create(items->front().getInGameImageName())->size();
        for (const Decoration& item : *items) {
            // Emptied for each item, so that the match below demands exactly one callback, with
            // this item and not a neighbor.
            picks.clear();
            pick(item);
            EXPECT_THAT(picks, testing::ElementsAre(&item)) << item.getGridImageName();
            EXPECT_EQ(Sprite::create(item.getInGameImageName())->size(), size) << item.getInGameImageName();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, DecorationListOnFrame, testing::Values(kPhone, kTablet, Size{1920, 1080}),
                         [](const auto& test) {
                             // Gives names such as 1920x1080. GoogleTest accepts only letters,
                             // digits and underscores here, so the sizes must be whole numbers.
                             return fmt::format("{}x{}", test.param.width, test.param.height);
                         });

TEST_F(DecorationList, NeitherADragNorATapOnAHiddenItemPicks)
{
    open(0);
    Decorations& items = gameManager().icings;
    show(items);
    const Point first = centerOf(items[0].getGridImageName());
    const Point second = centerOf(items[1].getGridImageName());
    // Forgets the sounds made so far, so the silence checked at the end covers just the drag and
    // the tap.
    recorded.clear();

    // The drag is 1.2 times the gap between two items, which carries the second a little past the
    // first one's old place. The finger rests before it lifts, and the list must stay where it was
    // dragged.
    down(second);
    move(second + (first - second) * 1.2f);
    wait(0.3);
    up();
    EXPECT_THAT(centerOf(items[1].getGridImageName()), IsNear(second + (first - second) * 1.2f, 2));

    // The first item now lies under the panel's top edge.
    tap({first.x, boxOf(kPanel).minY() + 10});
    EXPECT_THAT(picks, testing::IsEmpty());
    EXPECT_THAT(recorded.sounds, testing::IsEmpty());
}

TEST_F(DecorationList, CanSlideAway)
{
    open(0);
    show(gameManager().tags)->removeFromParentWithAnimation();
    // Read before time moves on, as the start to compare with. Pixels count downward, so a smaller
    // y later means that the panel leaves upward.
    const float before = centerOf(kPanel).y;
    wait(0.1);
    EXPECT_LT(centerOf(kPanel).y, before);
    wait(1.5);
    EXPECT_THAT(drawn(), testing::IsEmpty());
}

} // namespace
} // namespace lolly
