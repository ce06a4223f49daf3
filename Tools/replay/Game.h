// The real game as tools and tests launch it.
#pragma once

#include "core/Skyloft.h"

#include <functional>

namespace lolly {

/// Starts up as ever, then runs `afterLaunch`, which may put another screen in place of the splash.
class Game : public Skyloft {
public:
    explicit Game(std::function<void()> afterLaunch = {}) : afterLaunch(std::move(afterLaunch)) {}

    void onLaunch() override
    {
        Skyloft::onLaunch();
        if (afterLaunch)
            afterLaunch();
    }

private:
    std::function<void()> afterLaunch;
};

} // namespace lolly
