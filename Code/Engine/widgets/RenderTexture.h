// A sprite whose picture is painted from other nodes, each with its own blend factors.
#pragma once

#include "scene/Sprite.h"

namespace engine {

class RenderTexture : public Sprite {
public:
    /// Transparent until painted.
    static RenderTexture* create(Size size) { return make<RenderTexture>(size); }
    explicit RenderTexture(Size size);

    /// Clears to transparent black and draws the nodes in order, with the origin at the lower left.
    void paint(const std::vector<const Node*>& nodes);

private:
    Size pixels;
};

} // namespace engine
