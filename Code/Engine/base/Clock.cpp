/*
 * Reads the system's wall clock as whole microseconds and its steady clock as seconds from an
 * arbitrary starting point.
 */
#include "base/Clock.h"

#include <chrono>

namespace engine {

std::int64_t SystemClock::wallMicroseconds() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::steadySeconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
