/*
 * Draws a single quad over the node's whole area in its own colour and opacity, window-sized
 * unless a size is set.
 */
#include "scene/ColorLayer.h"

#include "render/Canvas.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color, int opacity, Size size)
{
    ColorLayer* layer = create(color, opacity);
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color, int opacity)
{
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(const Canvas& canvas) const
{
    canvas.draw(ownQuad(), {{}, size()});
}

} // namespace engine
