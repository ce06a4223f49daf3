#include "baker/pictures/Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace lolly::baker {
namespace {

template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

Surface surfaceOver(std::vector<std::uint32_t>& pixels, int width, int height, cairo_format_t format)
{
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                       format, width, height, width * 4));
}

void render(const Drawing& drawing, const Surface& surface)
{
    GError* error = nullptr;
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    const RsvgRectangle viewport{0, 0, double(drawing.width), double(drawing.height)};
    if (!svg || !rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) {
        const Owned<GError, g_error_free> reason(error);
        throw BakeError(reason ? reason->message : "cannot be rendered");
    }
}

} // namespace

Bitmap::Bitmap(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

Bitmap::Bitmap(const Drawing& drawing) : Bitmap(drawing.width, drawing.height)
{
    render(drawing, surfaceOver(pixels, width, height, CAIRO_FORMAT_ARGB32));
    if (std::ranges::all_of(pixels, [](auto pixel) { return pixel == 0; }))
        throw BakeError("the picture comes out empty");
}

void Bitmap::paste(const Bitmap& other, int x, int y, int border)
{
    for (int row = -border; row < other.height + border; ++row)
        for (int column = -border; column < other.width + border; ++column)
            pixels[(y + row) * width + x + column] =
                other.pixels[std::clamp(row, 0, other.height - 1) * other.width +
                             std::clamp(column, 0, other.width - 1)];
}

void Bitmap::savePng(const fs::path& file)
{
    const bool opaque = std::ranges::all_of(pixels, [](auto pixel) { return pixel >> 24 == 0xff; });
    const auto surface =
        surfaceOver(pixels, width, height, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw BakeError("cannot write " + file.string());
}

} // namespace lolly::baker
