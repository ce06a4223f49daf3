// Pixels in memory: rendered from a drawing, pasted together, saved as PNG.
#pragma once

#include "baker/pictures/Drawing.h"

#include <cstdint>

namespace lolly::baker {

class Bitmap {
public:
    /// Fully transparent.
    Bitmap(int columns, int rows);
    /// Throws when the drawing cannot be rendered or leaves every pixel transparent.
    explicit Bitmap(const Drawing& drawing);

    /// Copies `other` to (x, y), counted from the top left, and repeats its edge `border` pixels outwards.
    void paste(const Bitmap& other, int x, int y, int border);
    /// Leaves the alpha channel out when every pixel is opaque, so that the game can draw without blending.
    void savePng(const fs::path& file);

private:
    int width, height;
    /// Premultiplied ARGB, top row first.
    std::vector<std::uint32_t> pixels;
};

} // namespace lolly::baker
