/*
 * Gathers the frames of all added sheets in one map, where find() and get() look them up by name.
 * A sheet's path is remembered before it is read, so one that fails is not tried again until
 * clear().
 */
#include "render/SpriteFrameCache.h"

#include "base/Log.h"
#include "files/Files.h"
#include "files/PropertyList.h"
#include "render/TextureCache.h"

namespace engine {

void SpriteFrameCache::addSheet(const std::string& path)
{
    if (!sheets.insert(path).second)
        return;
    const Value sheet = loadPropertyList(path);
    if (sheet.isNull())
        return;
    if (!sheet["texture"].isText())
        return logError("The sprite sheet {} names no texture", path);

    // When the picture cannot be loaded, the frames still get their names and areas, with a null
    // texture.
    const TexturePtr texture = textureCache().get(pathBeside(path, sheet["texture"].text()));
    for (const auto& [name, box] : sheet["frames"].dictionary()) {
        const auto pixels = [&entry = box](const char* key) {
            return static_cast<float>(entry[key].toInt());
        };
        // A name from an earlier sheet is overwritten in place, so pointers from find() then show
        // the new frame.
        frames[name] = {name, texture, {{pixels("x"), pixels("y")}, {pixels("width"), pixels("height")}}};
    }
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

SpriteFrame SpriteFrameCache::get(const std::string& name) const
{
    if (const SpriteFrame* frame = find(name))
        return *frame;
    logError("No sprite sheet has the frame {}", name);
    return {.name = name};
}

void SpriteFrameCache::clear()
{
    sheets.clear();
    frames.clear();
}

} // namespace engine
