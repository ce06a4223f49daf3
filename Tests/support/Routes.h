// A way through each level that takes in its three keys and ends at its chest.
#pragma once

#include <vector>

namespace lolly {

/// A cell to come to rest in, counted from the map's top left as Tiled does.
/// A waypoint under a portal is done when the creature has come out of the other one.
struct Waypoint {
    int column;
    int row;
    bool isJump;
};

/// Walking includes dropping off a ledge.
constexpr Waypoint walk(int column, int row)
{
    return {column, row, false};
}

constexpr Waypoint jump(int column, int row)
{
    return {column, row, true};
}

using Route = std::vector<Waypoint>;

/// Levels count from 1.
const Route& routeThrough(int level);

} // namespace lolly
