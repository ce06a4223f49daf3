/*
 * Collects the quads of the given nodes in a draw list, has the renderer paint them into a texture
 * and shows that as the sprite's frame.
 */
#include "widgets/RenderTexture.h"

#include "render/Canvas.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderTexture::RenderTexture(Size size) : Sprite({})
{
    const Size exact = size * director().contentScale();
    // Whole pixels, and at least one each way, so that a tiny or empty size still gives a valid
    // texture.
    pixels = {std::max(std::round(exact.width), 1.0f), std::max(std::round(exact.height), 1.0f)};
    setSize(size);
}

void RenderTexture::paint(const std::vector<const Node*>& nodes)
{
    DrawList quads;
    const Canvas canvas(quads, pixels, size());
    for (const Node* node : nodes)
        node->visit(canvas);
    setFrame(SpriteFrame::fromTexture(renderer().paintTexture(pixels, quads)));
}

} // namespace engine
