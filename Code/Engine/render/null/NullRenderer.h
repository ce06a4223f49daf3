// A renderer for tests that draws nothing. Its textures still know their size, so layout is the real one.
#pragma once

#include "render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    TexturePtr loadTexture(const std::string& fullPath) override;
    TexturePtr createTexture(const Bitmap& bitmap) override;
    TexturePtr paintTexture(Size pixels, const DrawList&) override;
    void present(const DrawList&) override {}
    Bitmap capture(const DrawList&) override;
};

} // namespace engine
