// The bowl that the ingredients are poured into and beaten in.
#pragma once

#include "Engine.h"
#include "core/Ingredient.h"

namespace lolly {

struct MixingBowl {
    /// Lays the belt on the background and sends an empty bowl up it.
    static MixingBowl bringIn(Sprite* background);

    Sprite* addIngredient(const Ingredient& ingredient) const;

    Sprite* bowl = nullptr;
    /// An unseen twin of the bowl, which lets what is in it turn while the bowl stands still.
    Sprite* bowlContents = nullptr;
};

} // namespace lolly
