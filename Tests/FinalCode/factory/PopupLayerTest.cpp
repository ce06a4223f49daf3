/*
 * Puts a PopupLayer with six items on a scene of its own and checks what it shows, what a tap
 * hands over and how it closes. SetUp() gives the layer two callbacks, one that fills `picks` and
 * one that counts `closes`, so a test can tell a pick from a close. The items are the game's own
 * coatings, so the game is launched before the layer is created.
 */
#include "factory/PopupLayer.h"

#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

constexpr char kPanel[] = "Grid/grid_background.png";

class ItemPicker : public GameTest {
public:
    void SetUp() override
    {
        launchAt("PopupLayer");
        // Four of these are free and two are locked.
        for (int index = 0; index < 6; ++index)
            items.push_back(&gameManager().coatings[index]);
        items[0]->coinValue = 25;
        picker = PopupLayer::create([this](BaseItem& item) { picks.push_back(&item); }, [this] { ++closes; },
                                    items);
        director().replaceScene(Scene::create(picker));
        wait(0.3);
    }

    std::vector<BaseItem*> items;
    PopupLayer* picker = nullptr;
    std::vector<BaseItem*> picks;
    int closes = 0;
};

TEST_F(ItemPicker, ShowsSixItemsClearOfEachOtherWithALockOrTheirValue)
{
    // Going down the screen, each item must start no higher than the one before it ended, with
    // half a pixel allowed for rounding.
    float lastBottom = 0;
    for (const BaseItem* item : items) {
        const Rect box = boxOf(item->getGridImageName());
        EXPECT_GE(box.minX(), 0);
        EXPECT_GE(box.minY(), lastBottom - 0.5f);
        lastBottom = box.maxY();
    }
    EXPECT_LE(lastBottom, options.frameSize.height);
    EXPECT_EQ(seen("Grid/lock.png").size(), 2u);
    // Only the four free items show a value; the locked ones have a lock instead.
    EXPECT_THAT(texts(), testing::ElementsAre("25", "0", "0", "0"));
}

TEST_F(ItemPicker, HandsOverThePickEvenALockedOneAndLeaves)
{
    tapOn(items[5]->getGridImageName());
    wait(0.3);
    EXPECT_THAT(picks, testing::ElementsAre(items[5]));
    EXPECT_EQ(closes, 0);
    EXPECT_THAT(drawn(), testing::IsEmpty());
}

TEST_F(ItemPicker, CanBeSwitchedOffAndClosedWithoutAPick)
{
    picker->disableLayer();
    tapOn(items[0]->getGridImageName());
    // Switching the layer off stops taps on items, but a direct call to this callback still closes
    // it at once.
    picker->clossButtonCallBack();
    EXPECT_THAT(picks, testing::IsEmpty());
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(sees(kPanel));
}

} // namespace
} // namespace lolly
