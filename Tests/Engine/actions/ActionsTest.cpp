/*
 * Checks how actions, animations and timers spend time on a node. The tests put nodes on the empty
 * stage, start something on them, let a chosen stretch of time pass and compare position, scale or
 * call counts with the sums worked out by hand. Those sums rest on 60 frames a second, and the
 * waits are picked so that a lost, doubled or extra frame changes the result.
 */
#include "Engine/EngineTest.h"

namespace engine {
namespace {

using namespace testing;
using ActionsTest = EngineTest;

TEST_F(ActionsTest, SequencesCarryLeftOverTimeSoEndlessOnesNeverDrift)
{
    Node* node = stage->add(Node::create());
    int rounds = 0;
    // Neither step is a whole number of frames.
    node->run(forever(sequence({moveBy(0.025f, {1, 0}), moveBy(0.075f, {3, 0}), [&] { ++rounds; }})));
    // A round lasts 0.1 seconds and moves 4 points, so 60 seconds make 600 rounds and 2400 points.
    // The last 0.05 seconds add the whole first step, 1 point, and a third of the second, 1 more.
    wait(60.05);
    EXPECT_EQ(rounds, 600);
    EXPECT_THAT(node->position(), IsNear({2402, 0}, 0.1f));
}

TEST_F(ActionsTest, ActionsRunTogetherEachEndOnceAndStartFromTheStateTheyFind)
{
    Node* node = stage->add(Node::create());
    int calls = 0;
    node->run(sequence(
        {scaleTo(0.5, 2), together({scaleBy(1, 3), fadeOut(0.5), rotateTo(1, 270), [&] { ++calls; }})}));
    // Half a second goes to the first scaling, which leaves half of the group's one second: the
    // scale is midway from 2 to 6, the fade is just over and the turn is midway to -90.
    wait(1);
    EXPECT_NEAR(node->scale(), 4, 1e-3);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(std::remainder(node->rotation(), 360), -45, 1e-2) << "the shorter way round";
    // The fade has ended but its neighbours run on; a fade that still wrote its end value would
    // wipe out the 77.
    node->setOpacity(77);
    wait(1);
    EXPECT_EQ(node->scale(), 6);
    EXPECT_EQ(node->rotation(), 270);
    EXPECT_EQ(node->opacity(), 77);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, EasingsRunSmoothlyFromStartToEndAndOnlySomeOvershoot)
{
    const struct {
        const char* name;
        Easing curve;
        bool undershoots;
        bool overshoots;
    } cases[] = {{"sineIn", ease::sineIn},
                 {"sineInOut", ease::sineInOut},
                 {"exponentialIn", ease::exponentialIn},
                 {"exponentialInOut", ease::exponentialInOut},
                 {"bounceOut", ease::bounceOut},
                 {"bounceInOut", ease::bounceInOut},
                 {"out", ease::out(1.2f)},
                 {"backIn", ease::backIn, true, false},
                 {"backOut", ease::backOut, false, true},
                 {"backInOut", ease::backInOut, true, true},
                 {"elasticOut", ease::elasticOut(0.5), false, true}};
    for (const auto& [name, curve, undershoots, overshoots] : cases) {
        SCOPED_TRACE(name);
        Node* node = stage->add(Node::create());
        node->run(moveTo(10, {100, 0}).eased(curve));
        std::vector<float> path{0};
        for (int frame = 0; frame < 600; ++frame) {
            runFrame();
            // An even pace would be 100 points in 600 frames, a sixth of a point each. The limit
            // of 2 leaves room for steep curves but catches a jump.
            ASSERT_NEAR(node->position().x, path.back(), 2);
            path.push_back(node->position().x);
        }
        EXPECT_EQ(path.back(), 100);
        EXPECT_EQ(std::ranges::min(path) < -5, undershoots);
        EXPECT_EQ(std::ranges::max(path) > 105, overshoots);
    }
}

TEST_F(ActionsTest, AnActionThatStopsOrRemovesItsNodeGoesNoFurther)
{
    Node* stopped = stage->add(Node::create());
    bool wentOn = false;
    stopped->run(sequence({[=] { stopped->stopAllActions(); }, [&] { wentOn = true; }}));
    // A second action on the same node, which must be stopped along with the sequence that makes
    // the call.
    stopped->run([&] { wentOn = true; });
    stage->add(Node::create())->run(sequence({removeSelf(), [&] { wentOn = true; }}));
    wait(0.1);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(stage->children().size(), 1u);
}

TEST_F(ActionsTest, WhatIsStartedDuringAFrameGetsNoneOfItsTime)
{
    Node* later = stage->add(Node::create());
    int ticks = 0;
    stage->after(1, [&] {
        later->run(moveBy(1, {60, 0}));
        later->schedule("tick", kFrameSeconds, [&] { ++ticks; });
    });
    // The callback comes after 1 second and leaves half a second, or 30 frames: 30 points at 60 a
    // second, and 30 ticks. Counting the starting frame as well would give 31.
    wait(1.5);
    EXPECT_NEAR(later->position().x, 30, 1e-3);
    EXPECT_EQ(ticks, 30);
}

TEST_F(ActionsTest, AnAnimationLoopsAndCanGiveTheOldFrameBack)
{
    for (const char* name : {"rest.png", "a.png", "b.png"})
        writePicture(name, 8, 8);
    Sprite* sprite = stage->place("rest.png", kCenter);
    sprite->run(
        animate({{SpriteFrame::fromPicture("a.png"), SpriteFrame::fromPicture("b.png")}, 0.25, 2, true}), 7);
    // Two pictures of 0.25 seconds, shown twice, last 1 second. Looking at 0.1, 0.35, 0.6 and 0.85
    // keeps clear of the changes, and the last look comes at 1.1.
    wait(0.1);
    for (const char* expected : {"a.png", "b.png", "a.png", "b.png"}) {
        EXPECT_TRUE(sees(expected) && sprite->isRunning(7)) << expected;
        wait(0.25);
    }
    EXPECT_TRUE(sees("rest.png"));
    EXPECT_FALSE(sprite->isRunning(7));
}

TEST_F(ActionsTest, TimeCountsOnlyOnStageUnpausedAndInTheForeground)
{
    // The reference keeps the node alive while it has no parent, before it is added and between
    // its removal and its return.
    const Ref<Node> node = Node::create();
    int ticks = 0;
    node->run(moveBy(100, {100, 0}));
    node->schedule("tick", 1, [&] { ++ticks; });
    wait(5);
    stage->add(node.get());
    wait(1.5);
    node->setPaused(true);
    wait(5);
    node->setPaused(false);
    enterBackground();
    clock.advance(3600);
    enterForeground();
    wait(0.5);
    // Just 1.5 and 0.5 seconds count, at a point a second; the waits off stage and paused and the
    // hour in the background add nothing.
    EXPECT_NEAR(node->position().x, 2, 1e-3);
    EXPECT_EQ(ticks, 2);

    node->removeFromParent();
    stage->add(node.get());
    wait(5);
    EXPECT_EQ(ticks, 2) << "removal ends timers";
}

TEST_F(ActionsTest, SchedulingAgainNeitherDoublesNorPostpones)
{
    int repeats = 0;
    int singles = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        stage->schedule("repeat", 1, 0.1f, [&] { ++repeats; });
        stage->scheduleOnce("single", 1.1f, [&] { ++singles; });
        // The two waits end at 1.1 seconds, just when the single call is due. Had the second
        // attempt restarted it at 0.55, it would come at 1.65 and the count would be 0.
        wait(0.55);
    }
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(singles, 1);
    stage->unschedule("repeat");
    wait(3);
    EXPECT_EQ(repeats + singles, 3);
}

TEST_F(ActionsTest, AFastTimerFiresOnceEveryFrameWhateverTheJitter)
{
    std::vector<float> ticks;
    stage->schedule("fast", 1.0f / 60, [&](float seconds) { ticks.push_back(seconds); });
    // The 0.001 frame is far shorter than the interval and the 0.05 frame is three intervals long,
    // yet each gives one tick that carries the frame's own length.
    const std::vector<float> frames{0.016f, 0.001f, 0.05f, 0.0165f};
    for (const float seconds : frames) {
        clock.advance(seconds);
        runtime().step();
    }
    EXPECT_THAT(ticks, Pointwise(FloatNear(1e-6f), frames));
}

} // namespace
} // namespace engine
