// Loads each picture once, for as long as something uses it.
#pragma once

#include "render/Renderer.h"

#include <map>

namespace engine {

class TextureCache {
public:
    /// Null for a picture that is missing or damaged, which is reported.
    TexturePtr get(const std::string& path);
    void dropUnused();

private:
    std::map<std::string, TexturePtr> textures;
};

TextureCache& textureCache();

} // namespace engine
