#include "render/TextureCache.h"

#include "base/Log.h"
#include "files/Files.h"

#include <stdexcept>

namespace engine {

TexturePtr TextureCache::get(const std::string& path)
{
    if (const auto found = textures.find(path); found != textures.end())
        return found->second;
    const auto fullPath = files().require(path);
    if (!fullPath)
        return nullptr;
    // A damaged picture stays in the cache as null, so that it is reported once.
    TexturePtr& texture = textures[path];
    try {
        texture = renderer().loadTexture(*fullPath);
    } catch (const std::runtime_error& error) {
        logError("Cannot read the picture {}: {}", path, error.what());
    }
    return texture;
}

void TextureCache::dropUnused()
{
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
