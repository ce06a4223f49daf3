// Pictures in memory, and their way from and to PNG files.
#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    /// Throws std::runtime_error with the reason for a file that is no whole picture.
    static Bitmap load(const std::string& fullPath);
    /// Throws std::runtime_error when the file cannot be written. Opacity is not kept.
    void savePng(const std::string& fullPath) const;

    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Color colorAt(int x, int y) const;

    int width = 0;
    int height = 0;
    /// 0xAARRGGBB, row by row from the top. Colours are multiplied by their alpha, which keeps soft
    /// edges from darkening when they are filtered.
    std::vector<std::uint32_t> pixels;
};

} // namespace engine
