// The colour that floss takes from the sugar it was spun of.
#pragma once

#include "Loom++.h"
#include "base/Color.h"

#include <array>

namespace lolly {

/// By sugar index.
inline constexpr std::array<Color, 6> kCottonTintColors{
    {{255, 0, 0}, {0, 255, 197}, {156, 0, 255}, {0, 114, 255}, {12, 255, 0}, {255, 0, 216}}};

} // namespace lolly
