/*
 * Lays the belt and slides in two copies of the bowl picture on the same path and timing, so that
 * they coincide. Ingredients become children of the upper, transparent copy, and so move and turn
 * with it.
 */
#include "factory/MixingBowl.h"

namespace lolly {

MixingBowl MixingBowl::bringIn(Sprite* background)
{
    background->place("4_IngredientScene/belt.png", {0.35, 0.5})
        ->place("4_IngredientScene/belt_lines.png", kCenter);

    const auto slideIn = [background](int z) {
        auto* sprite = background->place("4_IngredientScene/bowl.png", {0.35, -0.5}, z);
        sprite->run(moveTo(1, background->at(0.35, 0.5)).eased(ease::backInOut));
        return sprite;
    };
    const MixingBowl made{.bowl = slideIn(0), .bowlContents = slideIn(1)};
    made.bowlContents->setOpacity(0);
    return made;
}

Sprite* MixingBowl::addIngredient(const Ingredient& ingredient) const
{
    return bowlContents->place(ingredient.getIngredientOpened(), kCenter);
}

} // namespace lolly
