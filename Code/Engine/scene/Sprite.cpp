/*
 * Draws one frame of a texture as a quad. The frame's area is in pixels and the node's size in
 * points, and the content scale read at construction links the two. A plain draw is drawPart with
 * full fractions, so a subclass that shows a portion takes the same path.
 */
#include "scene/Sprite.h"

#include "render/Canvas.h"
#include "render/TextureCache.h"
#include "scene/Director.h"

namespace engine {

Sprite::Sprite(const SpriteFrame& frame) : pixelsPerPoint(director().contentScale())
{
    setAnchor(kCenter);
    setFrame(frame);
}

void Sprite::setPicture(const std::string& picture)
{
    shownFrame.name = picture;
    shownFrame.texture = textureCache().get(picture);
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    shownFrame = frame;
    setSize(frame.area.size / pixelsPerPoint);
}

void Sprite::draw(const Canvas& canvas) const
{
    drawPart(canvas, {1, 1});
}

void Sprite::drawPart(const Canvas& canvas, Point fractions) const
{
    if (!shownFrame.texture)
        return;
    const Rect& whole = shownFrame.area;
    const Size pixels{whole.size.width * fractions.x, whole.size.height * fractions.y};

    Quad quad = ownQuad();
    quad.texture = shownFrame.texture.get();
    // Texture rows count downwards, so the lower part begins at maxY less its height: a quarter of
    // an area 40 pixels high is its last 10 rows.
    quad.texturePoints =
        texturePointsOf({{whole.minX(), whole.maxY() - pixels.height}, pixels}, *quad.texture);
    quad.blend = blend;
    if (mirrored) {
        std::swap(quad.texturePoints[0], quad.texturePoints[1]);
        std::swap(quad.texturePoints[2], quad.texturePoints[3]);
    }
    canvas.draw(quad, {{}, {width() * fractions.x, height() * fractions.y}});
}

} // namespace engine
