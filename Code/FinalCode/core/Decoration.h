// Something to put on a candy: a coating, an icing, a stick, a wrapper.
#pragma once

#include "core/BaseItem.h"

namespace lolly {

struct Decoration : BaseItem {
    /// The kind is also the folder of the pictures.
    Decoration(std::string kind, std::string stem, int number)
        : BaseItem(std::move(kind), std::move(stem), std::to_string(number))
    {
    }

    std::string getInGameImageName() const override { return picture("_"); }
    std::string getGridImageName() const override { return picture("_grid_"); }

private:
    std::string picture(const std::string& infix) const
    {
        return "Grid/" + type + "/" + name + infix + assetId + ".png";
    }
};

} // namespace lolly
