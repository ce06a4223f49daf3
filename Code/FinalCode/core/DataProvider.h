// The game's fixed content, with the values of a new game. The saved game names items by their
// place in these lists, so their order must not change.
#pragma once

#include "core/Child.h"
#include "core/Decoration.h"
#include "core/Flavor.h"
#include "core/Ingredient.h"
#include "core/LevelInfo.h"

#include <vector>

namespace lolly {

using Decorations = std::vector<Decoration>;

class DataProvider {
public:
    static std::vector<LevelInfo> getLevelsInfoData();
    static std::vector<Flavor> getFlavorData();
    static std::vector<Ingredient> getIngredientsData();
    static std::vector<Candy> getCandiesData();
    static std::vector<Child> getChildrenData();

    static Decorations getCoatingData() { return decorations("coating", "coating", 8, 5); }
    static Decorations getIcingData() { return decorations("icing", "icing", 22, 12); }
    static Decorations getWrapperData() { return decorations("wrapper", "wrapper", 17, 9); }
    static Decorations getFlavorZeroAddOn() { return decorations("flavor_0", "add", 16, 9); }
    static Decorations getFlavorOneAddOn() { return decorations("flavor_1", "add", 23, 12); }
    static Decorations getFlavorThreeAddOn() { return decorations("flavor_3", "add", 13, 7); }
    static Decorations getAddData() { return decorations("add", "add", 23, 12); }
    static Decorations getSprinkleData() { return decorations("sprinkle", "sprinkle", 24, 13); }
    static Decorations getStickData() { return decorations("stick", "stick", 21, 11); }
    static Decorations getTagData() { return decorations("tag", "tag", 20, 11); }
    static Decorations getCottonWrapperData() { return decorations("cotton_wrapper", "wrapper", 20, 11); }

private:
    /// Items are numbered from 1, and a locked one costs its number in coins.
    static Decorations decorations(const char* kind, const char* stem, int count, int firstLocked);
};

} // namespace lolly
