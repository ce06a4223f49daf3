// Colours. Opacity is kept apart from them, from 0 to kOpaque.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr int kOpaque = 255;

} // namespace engine
