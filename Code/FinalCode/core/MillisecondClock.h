// The wall clock as the saved game keeps it: milliseconds in 32 bits, which wrap every 49.7 days.
#pragma once

#include <cstdint>

namespace lolly {

inline constexpr std::int64_t kMillisPerDay = 86'400'000;

std::int32_t millisecondClock();

/// Never negative. A `then` less than a day ahead of `now` means that the clock was set back, and
/// counts as no time; one further ahead means that the clock has wrapped during a long absence.
std::int64_t millisBetween(std::int32_t then, std::int32_t now);

} // namespace lolly
