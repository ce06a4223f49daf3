// A named rectangle of a texture, and a run of them that makes a frame animation.
#pragma once

#include "render/Renderer.h"

namespace engine {

struct SpriteFrame {
    /// A whole picture file. One that cannot be loaded is reported and gives a frame of no size.
    static SpriteFrame fromPicture(const std::string& path);
    static SpriteFrame fromTexture(TexturePtr texture);

    /// The path or frame name that was asked for.
    std::string name;
    TexturePtr texture;
    /// Pixels from the texture's top left.
    Rect area;
};

struct Animation {
    static constexpr int kForever = -1;

    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0;
    int loops = 1;
    /// At the end the sprite shows again what it showed before.
    bool restoresFrame = false;
};

} // namespace engine
