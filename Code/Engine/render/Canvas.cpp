/*
 * Turns rectangles in a node's space into quads in target pixels. transformed() and clipped()
 * return changed copies that append to the same draw list.
 */
#include "render/Canvas.h"

namespace engine {

// Flips y as it scales: for 100 by 50 points on 200 by 100 pixels, (0, 0) lands on (0, 100) and
// (0, 50) on (0, 0).
Canvas::Canvas(DrawList& quads, Size pixels, Size points)
    : quads(&quads),
      target{{}, pixels},
      toPixels{{pixels.width / points.width, 0}, {0, -pixels.height / points.height}, {0, pixels.height}}
{
}

Canvas Canvas::transformed(const Transform& inner) const
{
    Canvas canvas = *this;
    canvas.toPixels = toPixels * inner;
    return canvas;
}

Canvas Canvas::clipped(const Rect& area) const
{
    Canvas canvas = *this;
    // The clip is kept in target pixels, so a nested one can only shrink it.
    canvas.clip = clip.value_or(target).intersection(Rect::around(toPixels.apply(area)));
    return canvas;
}

Rect Canvas::visibleArea() const
{
    return Rect::around(toPixels.inverse().apply(clip.value_or(target)));
}

void Canvas::draw(Quad style, const Rect& area) const
{
    style.corners = toPixels.apply(area);
    style.clip = clip;
    if (!clip || clip->intersects(Rect::around(style.corners)))
        quads->push_back(style);
}

Corners texturePointsOf(const Rect& area, const Texture& texture)
{
    const auto point = [&](float x, float y) {
        return Rect{{}, {1, 1}}.clamp({x / texture.pixels.width, y / texture.pixels.height});
    };
    // Here y counts downwards, so maxY() is the lower edge and the bottom corners come first.
    return {point(area.minX(), area.maxY()), point(area.maxX(), area.maxY()), point(area.minX(), area.minY()),
            point(area.maxX(), area.minY())};
}

} // namespace engine
