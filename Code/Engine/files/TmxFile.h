// Reads orthogonal tile maps as the Tiled editor writes them.
#pragma once

#include "files/PropertyList.h"

#include <cstdint>
#include <optional>

namespace engine {

struct TmxTileSet {
    std::uint32_t firstId = 1;
    /// An asset path.
    std::string picture;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
};

struct TmxLayer {
    static constexpr std::uint32_t kFlippedAcross = 0x80000000;
    static constexpr std::uint32_t kFlippedDown = 0x40000000;
    static constexpr std::uint32_t kFlippedDiagonally = 0x20000000;
    static constexpr std::uint32_t kIdMask = 0x0fffffff;

    std::string name;
    Value properties;
    bool isVisible = true;
    float opacity = 1;
    /// Row by row from the top; 0 is an empty cell.
    std::vector<std::uint32_t> cells;
};

struct TmxObjectGroup {
    std::string name;
    /// A dictionary for each object: its own properties, "name" and "type" when it has them, and
    /// "x", "y", "width" and "height" in pixels, with y counted from the bottom of the map.
    std::vector<Value> objects;
};

struct TmxFile {
    /// A missing or malformed map is reported and gives nothing.
    static std::optional<TmxFile> load(const std::string& path);

    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    Value properties;
    std::vector<TmxTileSet> tileSets;
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;
};

} // namespace engine
