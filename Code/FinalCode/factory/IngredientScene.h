// The candy line's first step: sugar, flour and the flavour's own ingredient are dragged into the bowl.
#pragma once

#include "factory/FactoryStep.h"
#include "factory/MixingBowl.h"

namespace lolly {

class IngredientScene : public Screen<IngredientScene, FactoryStep> {
public:
    IngredientScene();

protected:
    void setContent() override;
    void onPress(Point finger) override;
    void onDrag(Point finger) override;
    void onRelease() override;
    void goToNextScene() override;

private:
    void setIngredeintsSprites();
    void setSelectedSprite();
    void moveBackSelectedSprite();
    void pour();
    void runFloorParticles();
    void runFlavorParticles();
    void runPourParticles(const std::string& file, Point offset);
    void dropIngredient();
    void decreaseOpticity(Sprite* sprite);
    void increaseOpticity(Sprite* sprite);
    void setIngredientInBowl();
    void removeSelectedSprite();

    MixingBowl mixing;
    std::vector<Sprite*> ingredientSprites;
    int currentIndex = -1;
    /// The ingredient in play; null while the shelves fill and after the last pour.
    Sprite* selectedSprite = nullptr;
    Point homePosition;
};

} // namespace lolly
