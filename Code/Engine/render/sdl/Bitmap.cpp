/*
 * Moves pictures between SDL surfaces and the premultiplied pixels of a Bitmap. Loading passes
 * through toBitmap(), which brings the surface to 32-bit ARGB before multiplying; saving copies
 * the pixels unchanged.
 */
#include "render/Bitmap.h"

#include "render/sdl/Surface.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

std::uint32_t premultiplied(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == kOpaque)
        return pixel;
    // Adding 127 rounds to the nearest value: 10 at alpha 200 gives 2127 / 255 = 8, where plain
    // division would give 7.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Bitmap toBitmap(SDL_Surface& surface)
{
    const SurfacePtr converted = ownSurface(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted)
        throw std::runtime_error(SDL_GetError());
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint32_t*>(converted->pixels);
    Bitmap bitmap{surface.w, surface.h, {first, first + std::size_t(surface.w) * surface.h}};
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = premultiplied(pixel);
    return bitmap;
}

Bitmap Bitmap::load(const std::string& fullPath)
{
    const SurfacePtr surface = ownSurface(IMG_Load(fullPath.c_str()));
    if (!surface)
        throw std::runtime_error(IMG_GetError());
    return toBitmap(*surface);
}

void Bitmap::savePng(const std::string& fullPath) const
{
    const SurfacePtr surface =
        ownSurface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    // The target format has the same layout but ignores the alpha byte. As colours are already
    // multiplied, the file shows the picture as if over black.
    if (surface)
        std::memcpy(surface->pixels, pixels.data(), pixels.size() * sizeof(std::uint32_t));
    if (!surface || IMG_SavePNG(surface.get(), fullPath.c_str()) != 0)
        throw std::runtime_error("Cannot write " + fullPath + ": " + IMG_GetError());
}

Color Bitmap::colorAt(int x, int y) const
{
    // The colour returned is still multiplied by its alpha.
    const std::uint32_t pixel = pixels.at(std::size_t(y) * width + x);
    return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
}

} // namespace engine
