// What a node draws on: it turns rectangles in the node's own space into the quads of a draw list.
#pragma once

#include "render/Renderer.h"

namespace engine {

class Canvas {
public:
    /// A target of `pixels` that shows the rectangle from the origin to `points`.
    Canvas(DrawList& quads, Size pixels, Size points);

    Canvas transformed(const Transform& inner) const;
    Canvas clipped(const Rect& area) const;
    /// The part of this space that can reach the target.
    Rect visibleArea() const;

    /// Appends `style` with its corners on `area`.
    void draw(Quad style, const Rect& area) const;

private:
    DrawList* quads;
    Rect target;
    Transform toPixels;
    std::optional<Rect> clip;
};

/// A quad's texture points for `area`, given in pixels from the texture's top left.
Corners texturePointsOf(const Rect& area, const Texture& texture);

} // namespace engine
