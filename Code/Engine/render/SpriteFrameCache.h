// The frames of the sprite sheets that have been added, by name.
#pragma once

#include "render/SpriteFrame.h"

#include <map>
#include <set>

namespace engine {

class SpriteFrameCache {
public:
    /// Reads a sheet's property list, unless it has been added already.
    void addSheet(const std::string& path);
    /// Null when no sheet has the name. Valid until clear(); keep a copy.
    const SpriteFrame* find(const std::string& name) const;
    /// As find(), but an unknown name is logged as an error and gives a frame that shows nothing.
    SpriteFrame get(const std::string& name) const;
    void clear();

private:
    std::set<std::string> sheets;
    std::map<std::string, SpriteFrame> frames;
};

SpriteFrameCache& spriteFrameCache();

} // namespace engine
