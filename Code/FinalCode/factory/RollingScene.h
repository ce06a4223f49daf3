// A spare step that no flow opens: the dough is rolled flat.
#pragma once

#include "factory/TurningStep.h"

namespace lolly {

class RollingScene : public Screen<RollingScene, TurningStep> {
public:
    RollingScene();

protected:
    void setContent() override;
    void handRoundAnimation() override;
    void onPress(Point finger) override { grab(tool, finger); }
    void onDrag(Point finger) override;
    void showStage(int stage) override;

private:
    void playRollingSound();

    Sprite* mixture = nullptr;
    bool isRollingSoundPlaying = false;
};

} // namespace lolly
