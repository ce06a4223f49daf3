// Frames packed into one texture, with the property list that says where each lies.
#pragma once

#include "baker/pictures/Drawing.h"

namespace lolly::baker {

struct SpriteSheet {
    std::string origin;
    std::map<std::string, Drawing> frames;

    /// Makes `plist`, a package path, and the PNG of the same name beside it.
    Job job(const std::string& plist) const;
};

} // namespace lolly::baker
