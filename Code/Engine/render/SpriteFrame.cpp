/*
 * Makes frames that cover a whole texture, or have an empty area when the texture is null.
 */
#include "render/SpriteFrame.h"

#include "render/TextureCache.h"

namespace engine {

SpriteFrame SpriteFrame::fromPicture(const std::string& path)
{
    SpriteFrame frame = fromTexture(textureCache().get(path));
    frame.name = path;
    return frame;
}

SpriteFrame SpriteFrame::fromTexture(TexturePtr texture)
{
    // The size must be read before the texture is moved away.
    const Size pixels = texture ? texture->pixels : Size{};
    return {.texture = std::move(texture), .area = {{}, pixels}};
}

} // namespace engine
