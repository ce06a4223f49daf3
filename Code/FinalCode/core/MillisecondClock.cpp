#include "core/MillisecondClock.h"

#include "base/Clock.h"

namespace lolly {

std::int32_t millisecondClock()
{
    return static_cast<std::int32_t>(engine::wallMicroseconds() / 1000);
}

std::int64_t millisBetween(std::int32_t then, std::int32_t now)
{
    const std::uint32_t forwards = static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(then);
    const std::uint32_t backwards = 0u - forwards;
    return backwards < kMillisPerDay ? 0 : forwards;
}

} // namespace lolly
