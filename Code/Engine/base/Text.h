// Forgiving readers for numbers that are kept as text.
#pragma once

#include <string_view>

namespace engine {

/// The leading decimal number, 0 when there is none. One too large for an int saturates.
int leadingInt(std::string_view text);
/// The leading real number in any locale, 0 when there is none. "nan" and "inf" are read as such.
float leadingFloat(std::string_view text);

} // namespace engine
