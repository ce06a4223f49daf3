#include "base/Random.h"

#include <cstdlib>

namespace engine {

std::uint32_t SystemRandom::next()
{
    return arc4random();
}

int randomBelow(int count)
{
    return static_cast<int>(randomBits() % static_cast<std::uint32_t>(count));
}

float randomFraction()
{
    // A float holds 24 bits exactly; more could round up to 1.
    return static_cast<float>(randomBits() >> 8) / (1 << 24);
}

} // namespace engine
