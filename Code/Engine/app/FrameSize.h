// A frame size as it is given on a command line.
#pragma once

#include "base/Geometry.h"

#include <string>

namespace engine {

/// Reads "1280x720". Throws std::runtime_error with a line for the user for anything else.
Size parseFrameSize(const std::string& text);

} // namespace engine
