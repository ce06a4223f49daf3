/*
 * Loads a map into one shared, read-only object and makes a child layer from each of its tile
 * layers, which hold the same object.
 */
#include "widgets/TileMap.h"

#include "scene/Director.h"

namespace engine {

TileMap* TileMap::create(const std::string& path)
{
    std::optional<TmxFile> map = TmxFile::load(path);
    return map ? make<TileMap>(std::move(*map)) : nullptr;
}

TileMap::TileMap(TmxFile map) : file(std::make_shared<const TmxFile>(std::move(map)))
{
    // Pixels over the content scale give points: 20 tiles of 32 pixels at a scale of 2 make 320.
    setSize(Size{mapSize().width * tileSize().width, mapSize().height * tileSize().height} /
            director().contentScale());
    // A layer keeps a reference into `file->layers`, so it is handed the shared file as well, to
    // keep that alive.
    for (int z = 0; const TmxLayer& layer : file->layers)
        tileLayers.push_back(add(make<TileLayer>(file, layer), z++));
}

Size TileMap::mapSize() const
{
    return {static_cast<float>(file->columns), static_cast<float>(file->rows)};
}

Size TileMap::tileSize() const
{
    return {static_cast<float>(file->tileWidth), static_cast<float>(file->tileHeight)};
}

} // namespace engine
