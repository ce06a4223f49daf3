// The game's typefaces, and the colour of most of its text.
#pragma once

#include "Loom++.h"
#include "base/Color.h"

namespace lolly {

inline constexpr char kFontGrobold[] = "Fonts/GROBOLD.ttf";
inline constexpr char kFontRocko[] = "Fonts/RockoUltraFLF.ttf";
inline constexpr char kFontRemember[] = "Fonts/Remember.ttf";

inline constexpr Color kTextPink{255, 0, 128};

} // namespace lolly
