/*
 * Reads the number at the start of a text and ignores what follows it, so " +12px" gives 12.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

std::string_view withoutLeadIn(std::string_view text)
{
    // In blank text the search gives npos, which std::min cuts down to the length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text;
}

} // namespace

int leadingInt(std::string_view text)
{
    text = withoutLeadIn(text);
    int number = 0;
    // On failure from_chars leaves the number at 0, so overflow has to be told apart by its error
    // code.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return number;
}

float leadingFloat(std::string_view text)
{
    text = withoutLeadIn(text);
    float number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace engine
