// The seam through which all time comes.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    /// The time of day since 1970. The user can set it back.
    virtual std::int64_t wallMicroseconds() const = 0;
    /// Never goes back; frames are measured with it.
    virtual double steadySeconds() const = 0;
};

class SystemClock : public Clock {
public:
    std::int64_t wallMicroseconds() const override;
    double steadySeconds() const override;
};

std::int64_t wallMicroseconds();

} // namespace engine
