/*
 * Drives a vertical scroll view with simulated touches and checks which buttons are pressed and
 * where the content comes to rest. The offset runs from -900, with the top of the column in view,
 * to 0, with its bottom in view.
 */
#include "widgets/ScrollView.h"

#include "Engine/EngineTest.h"

namespace engine {
namespace {

/// A view 100 high at y 50, on a column of 20 buttons, each 50 high, with the top one in view.
class ScrollViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        writePicture("button.png", 100, 50);
        view = stage->add(ScrollView::create({100, 100}, ScrollView::Direction::Vertical), {0, 50});
        view->content()->setSize({100, 1000});
        std::vector<MenuItem*> items;
        for (int i = 0; i < 20; ++i) {
            items.push_back(MenuItem::create("button.png", [this, i] { tapped.push_back(i); }));
            // Button 0 is centred at 975, so it fills the top 50 points of the content.
            items.back()->setPosition({50, 975 - 50.0f * static_cast<float>(i)});
        }
        view->content()->add(Menu::create(items));
        // In this position button 0 covers window y 100 to 150 and button 1 covers 50 to 100.
        view->setOffset(view->minOffset());
    }

    ScrollView* view = nullptr;
    std::vector<int> tapped;
};

TEST_F(ScrollViewTest, AWobblyTapPressesButADragScrollsAndHiddenButtonsTakeNothing)
{
    drag(pixelAt(50, 125), pixelAt(50, 127), 2);
    // Button 2 lies here, but below the edge of the view.
    tap(pixelAt(50, 25));

    down(pixelAt(50, 75));
    move(pixelAt(80, 125));
    // Resting before the release leaves no speed to coast with, so the content stays where the
    // finger put it: -900 + 50. The 30 points sideways do not count.
    wait(0.5);
    up();
    wait(1);
    EXPECT_THAT(view->offset(), IsNear({0, -850}));
    // Button 1 has moved up to this place. A press during the drag would have listed it twice.
    tap(pixelAt(50, 125));
    EXPECT_THAT(tapped, testing::ElementsAre(0, 1));
}

TEST_F(ScrollViewTest, AFlickCoastsToRestAndTheEndsSpringBack)
{
    drag(pixelAt(50, 60), pixelAt(50, 140), 5);
    wait(3);
    const Point rest = view->offset();
    // The finger accounts for 80 points; coasting must add more than 100.
    EXPECT_GT(rest.y, -900 + 80 + 100);
    wait(1);
    EXPECT_EQ(view->offset(), rest);

    view->glideTo(0.5, {0, 0});
    wait(0.5);
    drag(pixelAt(50, 60), pixelAt(50, 140), 20);
    // Past the end the content lags behind the finger: less than 60 for a pull of 80.
    EXPECT_THAT(view->offset().y, testing::AllOf(testing::Gt(10), testing::Lt(60)));
    wait(2);
    EXPECT_THAT(view->offset(), IsNear({0, 0}, 1e-3f));

    view->setDraggable(false);
    // Pulls in the direction that has room to scroll, so an offset still at 0 shows that dragging
    // is off.
    drag(pixelAt(50, 140), pixelAt(50, 60));
    EXPECT_THAT(view->offset(), IsNear({0, 0}, 1e-3f));
}

} // namespace
} // namespace engine
