// printf-style formatting for formats that are data. The arguments are checked against the format,
// and one that does not fit fails LoomAssert.
#pragma once

#include "Loom++.h"

#include <fmt/printf.h>

#include <vector>

namespace lolly {

/// Longer results are cut to this many characters.
inline constexpr std::size_t kMaxFormattedLength = 1022;

std::string stringWithFormatArguments(const std::string& format, fmt::printf_args arguments);

template <class... Args>
std::string stringWithFormat(const std::string& format, const Args&... args)
{
    return stringWithFormatArguments(format, fmt::make_printf_args(args...));
}

template <class... Args>
void initStringWithFormat(std::string& result, const std::string& format, const Args&... args)
{
    result = stringWithFormat(format, args...);
}

/// Appends the pieces to `out`. A delimiter at the very end adds no empty piece.
void split(const std::string& text, char delimiter, std::vector<std::string>& out);

} // namespace lolly
