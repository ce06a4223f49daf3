/*
 * Reads the numbers on both sides of an x and accepts them only if writing them out again gives
 * the same text.
 */
#include "app/FrameSize.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

Size parseFrameSize(const std::string& text)
{
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const int width = leadingInt(text);
    // Without an x, npos + 1 wraps to 0 and the whole text is read again; the comparison below
    // then rejects it.
    const int height = leadingInt(text.substr(text.find('x') + 1));
    if (text != fmt::format("{}x{}", width, height) || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest)
        throw std::runtime_error(fmt::format("'{}' is not a size: give WxH, each side from {} to {} pixels",
                                             text, kSmallest, kLargest));
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace engine
