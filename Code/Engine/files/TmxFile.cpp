/*
 * Reads a tile map with its tile sets, layers and objects from XML. readMap() takes the map's
 * sizes first, because the readers of layers and objects calculate with them. The readers throw on
 * bad input, and TmxFile::load() turns that into a logged error and an empty result, so a caller
 * gets the map whole or not at all.
 */
#include "files/TmxFile.h"

#include "base/Log.h"
#include "files/Files.h"
#include "files/TileData.h"
#include "files/XmlAsset.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps products of two sides within an int: 4096 * 4096 is 16777216.
constexpr int kLargestSide = 4096;

int sideOf(pugi::xml_node element, const char* name, int least = 1)
{
    // An absent attribute reads as 0. That is refused where the least is 1 and accepted for margin
    // and spacing.
    const int side = element.attribute(name).as_int();
    if (side < least || side > kLargestSide)
        throw std::runtime_error(fmt::format("the {} of <{}> is out of range", name, element.name()));
    return side;
}

Value::Dictionary readProperties(pugi::xml_node owner)
{
    Value::Dictionary properties;
    // A property without a "value" attribute has its value in the element's text.
    for (const pugi::xml_node property : owner.child("properties").children("property"))
        properties.emplace_back(property.attribute("name").value(),
                                property.attribute("value").as_string(property.child_value()));
    return properties;
}

TmxTileSet readTileSet(pugi::xml_node element, std::string path)
{
    // Read before `element` may be switched to the external file, since the first id belongs to
    // the map's own entry.
    const std::uint32_t firstId = element.attribute("firstgid").as_uint(1);
    // Declared out here because `element` may point into it until the return.
    pugi::xml_document external;
    if (const pugi::xml_attribute source = element.attribute("source")) {
        // From here on `path` names the external file, and the picture is found relative to that.
        // A map "maps/a.tmx" with the source "../sets/b.tsx" and the image "c.png" gives
        // "sets/c.png".
        path = pathBeside(path, source.value());
        const auto fullPath = files().require(path);
        if (!fullPath)
            throw std::runtime_error("its tile set " + path + " is missing");
        element = loadXmlRoot(external, *fullPath, "tileset");
    }
    return {.firstId = firstId,
            .picture = pathBeside(path, element.child("image").attribute("source").value()),
            .tileWidth = sideOf(element, "tilewidth"),
            .tileHeight = sideOf(element, "tileheight"),
            .margin = sideOf(element, "margin", 0),
            .spacing = sideOf(element, "spacing", 0)};
}

TmxLayer readLayer(pugi::xml_node element, const TmxFile& map)
{
    const pugi::xml_node data = element.child("data");
    // A layer without these attributes is visible and fully opaque. The cell count is taken from
    // the map, not from the layer's own size.
    return {.name = element.attribute("name").value(),
            .properties = readProperties(element),
            .isVisible = element.attribute("visible").as_bool(true),
            .opacity = std::max(0.0f, std::min(element.attribute("opacity").as_float(1), 1.0f)),
            .cells =
                decodeTileData(data.child_value(), data.attribute("encoding").value(),
                               data.attribute("compression").value(), std::size_t(map.columns) * map.rows)};
}

Value readObject(pugi::xml_node element, const TmxFile& map)
{
    // The custom properties go in first, and a lookup in a Value returns the first match, so a
    // property called "name" or "x" takes precedence over the attribute.
    Value::Dictionary object = readProperties(element);
    if (const pugi::xml_attribute name = element.attribute("name"))
        object.emplace_back("name", name.value());
    // Some versions of the editor write the type as "class".
    for (const char* attribute : {"type", "class"})
        if (const pugi::xml_attribute type = element.attribute(attribute))
            object.emplace_back("type", type.value());

    const float height = element.attribute("height").as_float();
    // A tile object is given by its lower edge, any other by its upper edge.
    const float lowerEdge = element.attribute("y").as_float() + (element.attribute("gid") ? 0 : height);
    // The file measures y downwards from the top, the result upwards from the bottom. In a map 320
    // high, an object without a gid at y 64 with height 32 has its lower edge at 96 and gets y
    // 224.
    for (const auto& [key, number] : {std::pair{"x", element.attribute("x").as_float()},
                                      {"y", static_cast<float>(map.rows * map.tileHeight) - lowerEdge},
                                      {"width", element.attribute("width").as_float()},
                                      {"height", height}})
        object.emplace_back(key, fmt::format("{}", number));
    return object;
}

TmxFile readMap(pugi::xml_node root, const std::string& path)
{
    TmxFile map{.columns = sideOf(root, "width"),
                .rows = sideOf(root, "height"),
                .tileWidth = sideOf(root, "tilewidth"),
                .tileHeight = sideOf(root, "tileheight"),
                .properties = readProperties(root)};
    for (const pugi::xml_node element : root.children("tileset"))
        map.tileSets.push_back(readTileSet(element, path));
    for (const pugi::xml_node element : root.children("layer"))
        map.layers.push_back(readLayer(element, map));
    for (const pugi::xml_node element : root.children("objectgroup")) {
        // The reference stays valid because no group is added until this one's objects are read.
        TmxObjectGroup& group =
            map.objectGroups.emplace_back(TmxObjectGroup{element.attribute("name").value()});
        for (const pugi::xml_node object : element.children("object"))
            group.objects.push_back(readObject(object, map));
    }
    return map;
}

} // namespace

std::optional<TmxFile> TmxFile::load(const std::string& path)
{
    // A missing map is reported by require(), so nothing more is logged for it.
    const auto fullPath = files().require(path);
    if (!fullPath)
        return std::nullopt;
    try {
        pugi::xml_document document;
        // The asset path goes along, not the full one, because the paths built from it are looked
        // up in the package again.
        return readMap(loadXmlRoot(document, *fullPath, "map"), path);
    } catch (const std::runtime_error& error) {
        logError("Cannot read the tile map {}: {}", path, error.what());
        return std::nullopt;
    }
}

} // namespace engine
