// A change to a node over time. An action is a description: it can be copied, combined and run
// on any number of nodes. Actions.h has the ready-made ones.
#pragma once

#include "actions/Easing.h"

#include <concepts>

namespace engine {

class Node;

class Action {
public:
    /// One running of an action on a node.
    struct Run {
        Node& node;
        bool isStopped = false;
    };
    /// Brings the node to where it is that many seconds after the start. The last call has the duration.
    using Step = std::function<void(double seconds)>;
    using Start = std::function<Step(Run&)>;

    Action(double duration, Start start) : seconds(duration), starter(std::move(start)) {}

    /// Any callable is an action that takes no time, so a sequence can end in a lambda.
    template <std::invocable<> Function>
    Action(Function function) : Action(calling(std::move(function)))
    {
    }

    double duration() const { return seconds; }
    Step start(Run& run) const { return starter(run); }
    Action eased(Easing easing) const;

private:
    static Action calling(std::function<void()> function);

    double seconds;
    Start starter;
};

/// Sums of frame times that come this close to a duration have reached it.
inline constexpr double kTimeTolerance = 1e-5;

} // namespace engine
