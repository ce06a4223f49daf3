/*
 * Draws the cells of one map layer that lie near the visible area. The map counts rows from the
 * top and the stage counts upwards, so positions and the visible range are both turned over. A
 * cell's number holds a tile id and flip bits: the id selects the tile set and the area in its
 * picture, and the bits reorder the corners of that area.
 */
#include "widgets/TileLayer.h"

#include "render/Canvas.h"
#include "render/TextureCache.h"
#include "scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// Tiles that are scaled up, or larger than their cell, reach this many cells into view.
constexpr int kViewMargin = 2;

/// Half a pixel is left out on every side, so that filtering never reaches the neighbouring tile.
Rect areaOf(int index, const TmxTileSet& set, const Texture& texture)
{
    // The last tile in a row has no gap after it, so one spacing is added before dividing. A
    // picture 272 wide with margin 1, spacing 2 and tiles of 32 gives 272 / 34, or 8 per row;
    // index 10 is then column 2 of row 1, and its area starts at x 69.5 and y 35.5 and is 31 wide.
    const int usableWidth = static_cast<int>(texture.pixels.width) - 2 * set.margin + set.spacing;
    const int perRow = std::max(usableWidth / (set.tileWidth + set.spacing), 1);
    const int row = index / perRow;
    const auto edge = [&](int count, int side) {
        return static_cast<float>(count) * static_cast<float>(side + set.spacing) +
               static_cast<float>(set.margin) + 0.5f;
    };
    return {{edge(index % perRow, set.tileWidth), edge(row, set.tileHeight)},
            {static_cast<float>(set.tileWidth - 1), static_cast<float>(set.tileHeight - 1)}};
}

// The order matters: the diagonal flip comes first, then across, then down. Diagonal plus across
// makes a quarter turn clockwise, with the old bottom left corner ending at the top left.
Corners flipped(Corners points, std::uint32_t tile)
{
    auto& [bottomLeft, bottomRight, topLeft, topRight] = points;
    if (tile & TmxLayer::kFlippedDiagonally)
        std::swap(bottomLeft, topRight);
    if (tile & TmxLayer::kFlippedAcross)
        points = {bottomRight, bottomLeft, topRight, topLeft};
    if (tile & TmxLayer::kFlippedDown)
        points = {topLeft, topRight, bottomLeft, bottomRight};
    return points;
}

} // namespace

// The pitch is computed from map and pixelsPerPoint, so both must be declared before it.
TileLayer::TileLayer(std::shared_ptr<const TmxFile> file, const TmxLayer& layer)
    : map(std::move(file)),
      layer(layer),
      pixelsPerPoint(director().contentScale()),
      pitch(Size{static_cast<float>(map->tileWidth), static_cast<float>(map->tileHeight)} / pixelsPerPoint)
{
    setVisible(layer.isVisible);
    setOpacity(static_cast<int>(layer.opacity * kOpaque));
    // One entry per tile set, in the same order, since drawTile uses one index for both lists.
    for (const TmxTileSet& set : map->tileSets)
        textures.push_back(textureCache().get(set.picture));
}

// Cells outside the map read as 0, an empty cell. The loops in draw rely on this, as their margins
// run past the edges.
std::uint32_t TileLayer::cell(int column, int row) const
{
    const bool isInside = column >= 0 && column < columns() && row >= 0 && row < rows();
    return isInside ? layer.cells[std::size_t(row) * columns() + column] : 0;
}

// The lower left corner of the cell: in a map of 10 rows, row 0 lies 9 pitches up and row 9 at 0.
Point TileLayer::positionOf(int column, int row) const
{
    return pitch.at(static_cast<float>(column), static_cast<float>(rows() - 1 - row));
}

void TileLayer::draw(const Canvas& canvas) const
{
    const Rect view = canvas.visibleArea();
    const auto cellsTo = [](float points, float step, int count) {
        // Clamped before the cast, so a view far outside the map cannot overflow the int.
        return static_cast<int>(std::clamp(points / step, 0.0f, static_cast<float>(count)));
    };
    // Large tiles grow right and up from their cell's corner, so the wider margin is to the left
    // and below.
    const int firstColumn = cellsTo(view.minX(), pitch.width, columns()) - kViewMargin;
    const int lastColumn = cellsTo(view.maxX(), pitch.width, columns()) + 1;
    // With 10 rows of 32 points and a view from y 64 to 160, the upper edge gives row 3 and the
    // lower edge row 9, around the visible rows 5 to 7.
    const int firstRow = rows() - 1 - cellsTo(view.maxY(), pitch.height, rows()) - 1;
    const int lastRow = rows() - 1 - cellsTo(view.minY(), pitch.height, rows()) + kViewMargin;

    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (const std::uint32_t tile = cell(column, row))
                drawTile(canvas, tile, positionOf(column, row));
}

void TileLayer::drawTile(const Canvas& canvas, std::uint32_t tile, Point corner) const
{
    const std::uint32_t id = tile & TmxLayer::kIdMask;
    std::size_t setCount = map->tileSets.size();
    // Searches from the back for the last set that starts at or before the id, which needs the
    // sets in rising order. With first ids 1 and 101, id 120 is index 19 of the second set.
    while (setCount > 0 && map->tileSets[setCount - 1].firstId > id)
        --setCount;
    if (setCount == 0 || !textures[setCount - 1])
        return;
    const TmxTileSet& set = map->tileSets[setCount - 1];

    Quad quad = ownQuad();
    quad.texture = textures[setCount - 1].get();
    const Rect area = areaOf(static_cast<int>(id - set.firstId), set, *quad.texture);
    quad.texturePoints = flipped(texturePointsOf(area, *quad.texture), tile);
    const Size size =
        Size{static_cast<float>(set.tileWidth), static_cast<float>(set.tileHeight)} / pixelsPerPoint;
    // Keeps a scaled tile centred where it was: a 32 point tile at scale 1.5 is 48 wide and starts
    // 8 points earlier.
    canvas.draw(quad, {corner + size.center() * (1 - tileScale), size * tileScale});
}

} // namespace engine
