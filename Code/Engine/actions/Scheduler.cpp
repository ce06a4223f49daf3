/*
 * Counts named timers down and calls those that are due, in the order they were added. Both ways
 * of scheduling end in add(), which ignores a name already in use. beginTimerFrame() marks the
 * timers present and advanceTimers() moves only those, so a timer added by a tick waits for a
 * later frame.
 */
#include "actions/Scheduler.h"

#include "actions/Action.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

struct Scheduler::Timer {
    std::string name;
    Tick tick;
    double untilDue;
    /// None for a timer that fires once.
    std::optional<double> interval;
    // Handed to the tick, and not the same as the interval, since a frame seldom ends just when a
    // timer is due.
    double sinceLastTick = 0;
    bool isUnderWay = false;
};

void Scheduler::schedule(const std::string& name, float interval, Tick tick)
{
    schedule(name, interval, interval, std::move(tick));
}

void Scheduler::schedule(const std::string& name, float interval, float firstDelay, Tick tick)
{
    // A frame or less counts as no wait at all, or a frame that came a little early would be skipped.
    const auto wait = [](float seconds) { return seconds <= kFrameSeconds + kTimeTolerance ? 0.0 : seconds; };
    add({name, std::move(tick), wait(firstDelay), wait(interval)});
}

void Scheduler::scheduleOnce(const std::string& name, float delay, Tick tick)
{
    add({name, std::move(tick), delay});
}

void Scheduler::add(Timer timer)
{
    if (!isScheduled(timer.name))
        timers.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Scheduler::unschedule(const std::string& name)
{
    std::erase_if(timers, [&](const auto& timer) { return timer->name == name; });
}

void Scheduler::unscheduleAll()
{
    timers.clear();
}

bool Scheduler::isScheduled(const std::string& name) const
{
    return std::ranges::any_of(timers, [&](const auto& timer) { return timer->name == name; });
}

void Scheduler::beginTimerFrame()
{
    for (const auto& timer : timers)
        timer->isUnderWay = true;
}

void Scheduler::advanceTimers(double seconds)
{
    // The copy keeps a timer alive while it unschedules itself.
    for (const auto& timer : std::vector(timers)) {
        // A timer that an earlier tick unscheduled is still in the copy, but must not fire.
        if (!timer->isUnderWay || std::ranges::find(timers, timer) == timers.end())
            continue;
        timer->sinceLastTick += seconds;
        timer->untilDue -= seconds;
        if (timer->untilDue > kTimeTolerance)
            continue;
        // Lateness shortens the next wait, but never below zero. With an interval of 1, an
        // untilDue of -0.3 becomes 0.7, while -2.5 becomes 0, so a long stall does not pile up
        // ticks.
        if (timer->interval)
            timer->untilDue = std::max(timer->untilDue + *timer->interval, 0.0);
        else
            std::erase(timers, timer);
        // A timer that fires once has left the list by now, so its tick can schedule the same name
        // again.
        timer->tick(static_cast<float>(std::exchange(timer->sinceLastTick, 0)));
    }
}

} // namespace engine
