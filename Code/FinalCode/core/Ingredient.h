// Something to pour into the candy line's bowl.
#pragma once

#include "core/BaseItem.h"

namespace lolly {

struct Ingredient : BaseItem {
    /// The stem of the pictures' names may lie in a folder: "flavor_3/ingredient".
    Ingredient(std::string stem, int number) : BaseItem("ingredient", std::move(stem), std::to_string(number))
    {
    }

    std::string getGridImageName() const override { return picture("_"); }
    std::string getIngredientOpened() const { return picture("_opened_"); }

private:
    std::string picture(const std::string& infix) const
    {
        return "4_IngredientScene/Ingredients/" + name + infix + assetId + ".png";
    }
};

} // namespace lolly
