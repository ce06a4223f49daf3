/*
 * Runs five endless actions side by side, one node each, and samples them every half second for
 * eight steps, so that drift or a missed repeat would show by the last step.
 */
#include "core/ActionsManager.h"

#include "support/GameTest.h"

namespace lolly {
namespace {

using EndlessActions = GameTest;

TEST_F(EndlessActions, EachGoesOutFirstAndKeepsToItsRound)
{
    Layer& stage = launchPlain();
    const auto running = [&](const Action& action) {
        Node* node = stage.add(Node::create());
        node->run(action);
        return node;
    };
    const Node* pulse = running(ActionsManager::getRepeatingScaleAction(0.5f, 1, 1.5f));
    // The first two arguments are the ends on the moving axis, the third is the fixed coordinate.
    const Node* toFro = running(ActionsManager::getRepeatingToFroAction(10, 30, 5));
    const Node* upDown = running(ActionsManager::getRepeatingUpDownAction(10, 30, 5));
    const Node* spin = running(ActionsManager::getRepeatingRotateAction(0.5f, 10));
    const Node* wobble = running(ActionsManager::getRepeatingRotateReverseAction(0.5f, 10));

    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        wait(0.5);
        const bool isOut = step % 2 == 1;
        EXPECT_NEAR(pulse->scale(), isOut ? 1.5 : 1, 0.02);
        EXPECT_THAT(toFro->position(), IsNear({isOut ? 30.0f : 10.0f, 5}, 1.1f));
        EXPECT_THAT(upDown->position(), IsNear({5, isOut ? 30.0f : 10.0f}, 1.1f));
        EXPECT_NEAR(spin->rotation(), 10 * step, 0.4);
        // The swing takes four steps: 10 at step 1, 0 at step 2, -10 at step 3 and 0 at step 4.
        // The spin above only adds up, to 80 at step 8.
        EXPECT_NEAR(wobble->rotation(), (std::array{0, 10, 0, -10})[step % 4], 0.4);
    }
}

} // namespace

} // namespace lolly
