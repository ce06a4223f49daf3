// The end of the cotton-candy line: a stick, sprinkles, a wrapper, a tag and an add-on for the floss,
// and the button that collects the batch.
#pragma once

#include "factory/DecorationScene.h"

namespace lolly {

enum CottonMode {
    kCottonModeStick = 91,
    kCottonModeSprinkle,
    kCottonModeWrapper,
    kCottonModeAddOn,
    kCottonModeTag = 97,
};

class CottonToppingScene : public Screen<CottonToppingScene, DecorationScene> {
public:
    CottonToppingScene();

    void nextBtnPressed() override { leaveFor(scene()); }
    void prevBtnPressed() override;

private:
    void init() override;
    void addModes();
    std::vector<Sprite*> draggables() const override;
    void bookBatch() override;

    Sprite* stickSprite = nullptr;
    Sprite* wrapperSprite = nullptr;
    Sprite* tagSprite = nullptr;
    Sprite* addOnSprite = nullptr;
    std::vector<Sprite*> placedSprinkles;
};

} // namespace lolly
