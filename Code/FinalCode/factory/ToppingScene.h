// The end of the candy line: icing, a wrapper and any number of add-ons for the candy, and the button
// that collects the batch.
#pragma once

#include "factory/DecorationScene.h"

namespace lolly {

enum ToppingMode {
    /// No button leads to this one.
    kToppingModeCoating = 91,
    kToppingModeIcing,
    kToppingModeWrapper,
    kToppingModeAddOnZero,
    kToppingModeAddOnOne,
    kToppingModeAddOnThree,
};

class ToppingScene : public Screen<ToppingScene, DecorationScene> {
public:
    ToppingScene();

    void nextBtnPressed() override { leaveFor(scene()); }
    void prevBtnPressed() override;
    /// Starts over with a bare candy.
    static void reloadScene() { fadeToScreen(scene()); }

private:
    void init() override;
    void addModes();
    std::vector<Sprite*> draggables() const override;
    void setInputEnabled(bool isEnabled) override;
    void bookBatch() override;

    Sprite* candySprite = nullptr;
    Sprite* coatingSprite = nullptr;
    Sprite* icingSprite = nullptr;
    Sprite* wrapperSprite = nullptr;
    std::vector<Sprite*> placedAddOns;
};

} // namespace lolly
