// Chance that repeats: the same seed gives the same draws, and a test can dictate the next ones.
#pragma once

#include "base/Random.h"

#include <deque>
#include <random>

namespace engine {

class SeededRandom : public RandomSource {
public:
    void seed(std::uint32_t value) { generator.seed(value); }
    void dictate(std::initializer_list<std::uint32_t> draws) { dictated.insert(dictated.end(), draws); }

    std::uint32_t next() override
    {
        if (dictated.empty())
            return static_cast<std::uint32_t>(generator());
        const std::uint32_t draw = dictated.front();
        dictated.pop_front();
        return draw;
    }

private:
    std::mt19937 generator;
    std::deque<std::uint32_t> dictated;
};

} // namespace engine
