// Named timers. Every node is a scheduler that runs while it is on stage; the director has one
// that outlasts the scenes.
#pragma once

#include "base/Callback.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / 60;

class Scheduler {
public:
    /// May take the seconds since its last call.
    using Tick = Callback<float>;

    /// Scheduling a name that is already scheduled changes nothing. A timer fires at most once a frame,
    /// and every frame when its interval is a frame or less.
    void schedule(const std::string& name, float interval, Tick tick);
    void schedule(const std::string& name, float interval, float firstDelay, Tick tick);
    void scheduleOnce(const std::string& name, float delay, Tick tick);
    void unschedule(const std::string& name);
    void unscheduleAll();
    bool isScheduled(const std::string& name) const;

    /// Only timers that were scheduled at this call get the time of the next advanceTimers().
    void beginTimerFrame();
    /// Safe against timers that schedule or unschedule.
    void advanceTimers(double seconds);

private:
    struct Timer;
    void add(Timer timer);

    std::vector<std::shared_ptr<Timer>> timers;
};

} // namespace engine
