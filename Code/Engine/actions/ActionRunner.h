// The actions that are running on one node.
#pragma once

#include "actions/Action.h"

#include <memory>
#include <vector>

namespace engine {

class ActionRunner {
public:
    void run(Node& node, const Action& action, int tag);
    bool isRunning(int tag) const;
    void stopAll();
    /// Only actions that were running at this call get the time of the next advance().
    void beginFrame();
    /// Safe against actions that start or stop actions.
    void advance(double seconds);

private:
    struct Running;
    std::vector<std::shared_ptr<Running>> running;
};

} // namespace engine
