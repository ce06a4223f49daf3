// A TMX map on stage: one child for each tile layer, at z 0, 1, 2... in file order.
#pragma once

#include "files/TmxFile.h"
#include "widgets/TileLayer.h"

namespace engine {

class TileMap : public Node {
public:
    /// Null for a map that is missing or malformed, which is reported.
    static TileMap* create(const std::string& path);
    explicit TileMap(TmxFile map);

    /// In tiles.
    Size mapSize() const;
    /// In pixels.
    Size tileSize() const;
    const Value& properties() const { return file->properties; }
    const std::vector<TmxObjectGroup>& objectGroups() const { return file->objectGroups; }
    /// In file order.
    const std::vector<TileLayer*>& layers() const { return tileLayers; }

private:
    std::shared_ptr<const TmxFile> file;
    std::vector<TileLayer*> tileLayers;
};

} // namespace engine
