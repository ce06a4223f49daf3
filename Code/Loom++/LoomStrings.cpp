/*
 * Formats text by a pattern known only at run time, and cuts text apart at a delimiter.
 */
#include "LoomStrings.h"

#include <sstream>

namespace lolly {

std::string stringWithFormatArguments(const std::string& format, fmt::printf_args arguments)
{
    std::string result;
    try {
        result = fmt::vsprintf(format, arguments);
    } catch (const fmt::format_error& error) {
        LoomAssert(false,
                   fmt::format("The format '{}' does not fit its arguments: {}", format, error.what()));
    }
    return result.substr(0, kMaxFormattedLength);
}

void split(const std::string& text, char delimiter, std::vector<std::string>& out)
{
    std::istringstream stream(text);
    // "a,,b," cut at commas gives "a", an empty piece and "b"; empty text gives nothing.
    for (std::string piece; std::getline(stream, piece, delimiter);)
        out.push_back(piece);
}

} // namespace lolly
