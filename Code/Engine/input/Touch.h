// Fingers and keys as layers receive them.
#pragma once

#include "base/Geometry.h"

#include <span>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Menu };

struct Touch {
    /// Stays the same while the finger is down.
    int id = 0;
    /// Window points from the bottom left.
    Point location;
};

/// The fingers that did the same thing in one frame; never empty.
using Touches = std::span<const Touch>;

} // namespace engine
