// A layer filled with one colour.
#pragma once

#include "scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    /// Window-sized unless a size is given.
    static ColorLayer* create(Color color, int opacity) { return make<ColorLayer>(color, opacity); }
    static ColorLayer* create(Color color, int opacity, Size size);
    ColorLayer(Color color, int opacity);

protected:
    void draw(const Canvas& canvas) const override;
};

} // namespace engine
