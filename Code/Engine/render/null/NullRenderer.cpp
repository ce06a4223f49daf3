/*
 * Makes textures that hold only a size, taken from a PNG header, a bitmap or the caller.
 */
#include "render/null/NullRenderer.h"

#include <fstream>
#include <stdexcept>

namespace engine {

TexturePtr NullRenderer::loadTexture(const std::string& fullPath)
{
    // A PNG file gives its width and height as big-endian numbers at bytes 16 and 20.
    std::array<char, 24> header{};
    // A file shorter than 24 bytes fails the read and is reported like a wrong signature.
    if (!std::ifstream(fullPath, std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), 4) != "\x89PNG")
        throw std::runtime_error("not a PNG file");
    const auto numberAt = [&](int offset) {
        std::uint32_t number = 0;
        // Bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast keeps bytes from 128 up from turning
        // negative where char is signed.
        for (int i = 0; i < 4; ++i)
            number = number << 8 | static_cast<std::uint8_t>(header.at(offset + i));
        return static_cast<float>(number);
    };
    return std::make_shared<Texture>(Size{numberAt(16), numberAt(20)});
}

TexturePtr NullRenderer::createTexture(const Bitmap& bitmap)
{
    return std::make_shared<Texture>(bitmap.size());
}

TexturePtr NullRenderer::paintTexture(Size pixels, const DrawList&)
{
    return std::make_shared<Texture>(pixels);
}

Bitmap NullRenderer::capture(const DrawList&)
{
    throw std::logic_error("The null renderer has no pixels to capture");
}

} // namespace engine
