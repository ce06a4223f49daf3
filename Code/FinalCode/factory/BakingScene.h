// A spare step that no flow opens: the oven is switched on and the candies bake.
#pragma once

#include "factory/ApplianceStep.h"

namespace lolly {

class BakingScene : public Screen<BakingScene, ApplianceStep> {
public:
    BakingScene();

protected:
    void setContent() override;
    void onSwitchedOn() override;
    void stopSounds() override;

private:
    Sprite* rod = nullptr;
    Sprite* unbakedCandy = nullptr;
    Sprite* bakedCandy = nullptr;
};

} // namespace lolly
