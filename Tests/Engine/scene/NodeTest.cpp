/*
 * Pins down the rules of the scene tree: drawing order, transforms between local and window
 * points, the camera, sprite sizes and how long nodes live. Scenes are built on the shared stage
 * and then judged by the list of drawn pictures or by converting points, so no pixels are read.
 */
#include "Engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndInheritNoOpacity)
{
    for (const char* name : {"parent", "behind", "first", "second", "top"})
        writePicture(name, 8, 8);
    Sprite* parent = stage->place("parent", kCenter);
    parent->setOpacity(0);
    parent->add("top", {}, 1);
    Sprite* first = parent->add("first", {});
    parent->add("second", {});
    parent->add("behind", {}, -1);
    // The z order is 0 already, but setting it counts as a new arrival and moves this child behind
    // "second" in the list, so it is drawn later.
    first->setZOrder(0);

    std::vector<std::string> order;
    for (const Drawn& each : drawn())
        order.push_back(each.picture);
    EXPECT_THAT(order, ElementsAre("behind", "parent", "second", "first", "top"));
    EXPECT_EQ(seen("top").at(0).opacity, kOpaque);
    parent->setVisible(false);
    EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(NodeTest, SpritesTurnClockwiseAboutTheirCentreAndLayersScaleAboutTheirs)
{
    writePicture("bar.png", 40, 10);
    Sprite* bar = stage->add("bar.png", {100, 100});
    bar->setRotation(90);
    // The right end lies 20 points right of the centre (20, 5). A clockwise quarter turn puts it
    // 20 below (100, 100). The box becomes 10 wide and 40 high, hence its origin (95, 80).
    EXPECT_THAT(bar->toWindow({40, 5}), IsNear({100, 80})) << "its right end now points down";
    EXPECT_THAT(bar->toLocal({100, 80}), IsNear({40, 5}));
    EXPECT_THAT(bar->boundingBox().origin, IsNear({95, 80}));

    stage->setScale(0.5);
    // Halved about its centre (200, 100), the corner moves to (100, 50). Placed by anchor, that
    // centre sits at the position (0, 0) and the corner at (-100, -50).
    EXPECT_THAT(stage->toWindow({0, 0}), IsNear({100, 50}));
    stage->setPlacedByAnchor(true);
    EXPECT_THAT(stage->toWindow({0, 0}), IsNear({-100, -50}));
    stage->setScale(0);
    // A scale of 0 has no inverse, so toLocal() must give a point outside the rectangle. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_FALSE((Rect{{}, stage->size()}.contains(stage->toLocal({0, 0}))))
        << "nothing hits what has no size";
}

TEST_F(NodeTest, ACameraShiftsTheDrawingAndNothingElse)
{
    writePicture("dot.png", 10, 10);
    Sprite* dot = stage->add("dot.png", {300, 150});
    stage->setCamera({250, 100});
    EXPECT_THAT(centerOf("dot.png"), IsNear(pixelAt(50, 50)));
    EXPECT_THAT(dot->toWindow(dot->center()), IsNear({300, 150}));
}

TEST_F(NodeTest, SwappingAPictureKeepsTheRectangleAndAFrameBringsItsOwn)
{
    writePicture("small.png", 10, 10);
    writePicture("large.png", 30, 20);
    Sprite* sprite = stage->place("small.png", kCenter);
    sprite->setPicture("large.png");
    EXPECT_EQ(boxOf("large.png").size, (Size{10, 10}));
    sprite->setFrame(SpriteFrame::fromPicture("large.png"));
    EXPECT_EQ(boxOf("large.png").size, (Size{30, 20}));
}

TEST_F(NodeTest, ANodeLivesUntilTheFrameEndsUnlessSomethingKeepsIt)
{
    struct Mortal : Layer {
        // The parameter hides the member here: the caller's counter is raised, then the reference
        // is bound to it.
        explicit Mortal(int& alive) : alive(++alive) {}
        ~Mortal() override { --alive; }
        int& alive;
    };
    int alive = 0;
    // Nothing refers to this one, so it goes when the frame ends, while the Ref and the stage keep
    // the other two.
    make<Mortal>(alive);
    Ref<Node> kept = make<Mortal>(alive);
    Node* screen = stage->add(make<Mortal>(alive));
    runFrame();
    EXPECT_EQ(alive, 2);

    screen->add(Node::create())->run([&] {
        // The action removes the parent of the node that runs it. The screen must last until the
        // frame ends, so the count is still 2 inside the callback; after the frame the pointer is
        // no longer valid.
        screen->removeFromParent();
        EXPECT_EQ(alive, 2);
    });
    runFrame();
    EXPECT_EQ(alive, 1);
    // Dropping the last Ref destroys the node at once, without waiting for a frame.
    kept = nullptr;
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace engine
