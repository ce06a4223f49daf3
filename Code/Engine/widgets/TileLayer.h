// One layer of a tile map. Its colour tints all its tiles; tiles out of view are not drawn.
// Cells are counted from the top left, as in the editor.
#pragma once

#include "files/TmxFile.h"
#include "render/Renderer.h"
#include "scene/Node.h"

namespace engine {

class TileLayer : public Node {
public:
    TileLayer(std::shared_ptr<const TmxFile> file, const TmxLayer& layer);

    const std::string& name() const { return layer.name; }
    const Value& properties() const { return layer.properties; }
    int columns() const { return map->columns; }
    int rows() const { return map->rows; }
    /// False outside the map.
    bool hasTile(int column, int row) const { return cell(column, row) != 0; }
    /// The cell's lower left corner, in points.
    Point positionOf(int column, int row) const;

    /// Scales every tile about its own centre.
    void setTileScale(float factor) { tileScale = factor; }
    /// Moves every tile to `factor` times its position.
    void spreadTiles(float factor) { pitch = pitch * factor; }

protected:
    void draw(const Canvas& canvas) const override;

private:
    std::uint32_t cell(int column, int row) const;
    void drawTile(const Canvas& canvas, std::uint32_t tile, Point corner) const;

    std::shared_ptr<const TmxFile> map;
    const TmxLayer& layer;
    /// One for each of the map's tile sets.
    std::vector<TexturePtr> textures;
    float pixelsPerPoint;
    /// From one cell to the next, in points.
    Size pitch;
    float tileScale = 1;
};

} // namespace engine
