// The seam through which all of the game's chance comes.
#pragma once

#include <cstdint>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// Uniform over all 32 bits.
    virtual std::uint32_t next() = 0;
};

class SystemRandom : public RandomSource {
public:
    std::uint32_t next() override;
};

std::uint32_t randomBits();
/// From 0 to `count` - 1: the next draw modulo `count`, which must be positive.
int randomBelow(int count);
/// Uniform in [0, 1).
float randomFraction();

} // namespace engine
