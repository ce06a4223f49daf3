// The wall clock as the saved game keeps it. Each stored moment has two keys: the old one, in 32 bits
// that wrap every 49.7 days, and one beside it in full, which tells a clock set back from a long absence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lolly {

inline constexpr std::int64_t kMillisPerDay = 86'400'000;

/// Milliseconds since 1970.
std::int64_t millisecondClock();

/// Writes the moment under `key` in 32 bits and under the key beside it in full, without a flush.
void storeMoment(const std::string& key, std::int64_t moment);

/// The moment stored under `key`, if any. A save without the full value, or whose full value does not
/// match the 32-bit one, gives the moment within 2^31 ms of `now`: a 32-bit value that lies ahead counts
/// as a clock set back.
std::optional<std::int64_t> storedMoment(const std::string& key, std::int64_t now);

/// Never negative: a clock set back counts as no time.
std::int64_t millisBetween(std::int64_t then, std::int64_t now);

/// From the moment stored under `key` until now; none when there is no such moment.
std::int64_t millisSinceStored(const std::string& key);

} // namespace lolly
