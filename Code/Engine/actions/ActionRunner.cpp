/*
 * Moves the actions of one node through their time. Each one is held by a shared pointer, because
 * a step may start or stop actions while the list is being walked. beginFrame() marks what is
 * running and advance() moves only what is marked, so an action started in between waits for a
 * later frame.
 */
#include "actions/ActionRunner.h"

#include <algorithm>

namespace engine {

struct ActionRunner::Running {
    Action::Run run;
    double duration;
    int tag;
    Action::Step step;
    double elapsed = 0;
    bool isUnderWay = false;
};

void ActionRunner::run(Node& node, const Action& action, int tag)
{
    const auto started = std::make_shared<Running>(Running{{node}, action.duration(), tag});
    // Started in place on the heap, because a step may keep a reference to this Run.
    started->step = action.start(started->run);
    running.push_back(started);
}

bool ActionRunner::isRunning(int tag) const
{
    return std::ranges::any_of(running,
                               [tag](const auto& each) { return each->tag == tag && !each->run.isStopped; });
}

void ActionRunner::stopAll()
{
    // advance() may be walking a copy of the list, which clearing would not reach.
    for (const auto& each : running)
        each->run.isStopped = true;
    running.clear();
}

void ActionRunner::beginFrame()
{
    for (const auto& each : running)
        each->isUnderWay = true;
}

void ActionRunner::advance(double seconds)
{
    // The copy keeps an action alive while it stops itself.
    for (const auto& each : std::vector(running)) {
        if (each->run.isStopped || !each->isUnderWay)
            continue;
        each->elapsed += seconds;
        // With a duration of 1, an elapsed 0.999995 counts as done and the step gets exactly 1.
        const bool isDone = each->elapsed + kTimeTolerance >= each->duration;
        each->step(isDone ? each->duration : each->elapsed);
        each->run.isStopped = each->run.isStopped || isDone;
    }
    std::erase_if(running, [](const auto& each) { return each->run.isStopped; });
}

} // namespace engine
