// A clock that moves only when it is told to.
#pragma once

#include "base/Clock.h"

#include <cmath>

namespace engine {

class VirtualClock : public Clock {
public:
    std::int64_t wallMicroseconds() const override { return wallOffset + std::llround(elapsed * 1e6); }
    double steadySeconds() const override { return elapsed; }

    void advance(double seconds) { elapsed += seconds; }
    /// Moves the time of day alone, forwards or back.
    void shiftWall(double seconds) { wallOffset += std::llround(seconds * 1e6); }

private:
    double elapsed = 0;
    std::int64_t wallOffset = 0;
};

} // namespace engine
