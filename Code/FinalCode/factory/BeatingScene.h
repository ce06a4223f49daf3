// The candy line's second step: the beater is moved over the bowl until the mixture is smooth.
#pragma once

#include "factory/MixingBowl.h"
#include "factory/TurningStep.h"

namespace lolly {

class BeatingScene : public Screen<BeatingScene, TurningStep> {
public:
    BeatingScene();

protected:
    void setContent() override;
    void handRoundAnimation() override;
    void onPress(Point finger) override;
    void onDrag(Point finger) override;
    void showStage(int stage) override;

private:
    MixingBowl mixing;
    /// Null while the bowl still holds the loose ingredients.
    Sprite* mixture = nullptr;
};

} // namespace lolly
