// Arithmetic for counts that a save file can make as large as it likes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lolly {

inline constexpr int kLargestCount = std::numeric_limits<int>::max();

/// The sum, held between 0 and the largest int.
constexpr int boundedSum(int value, std::int64_t change)
{
    return static_cast<int>(std::clamp<std::int64_t>(value + change, 0, kLargestCount));
}

} // namespace lolly
