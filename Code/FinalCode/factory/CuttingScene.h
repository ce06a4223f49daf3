// A spare step that no flow opens: the cutter is dragged onto each of four circles marked on the dough.
#pragma once

#include "factory/FactoryStep.h"

namespace lolly {

class CuttingScene : public Screen<CuttingScene, FactoryStep> {
public:
    CuttingScene();

protected:
    void setContent() override;
    void onPress(Point finger) override { grab(cutter, finger); }
    void onDrag(Point finger) override;
    void onRelease() override { offer(cutter); }

private:
    void setBowlSprite();
    void setSpoon();
    void cut(Sprite* circle);
    void playRotationSound();
    void playCutSound();
    void changeCircleTexture(Sprite* circle);
    void renableCutter();
    void fallApart();

    Sprite* cutter = nullptr;
    /// Never seen: its box is the part of the cutter that cuts.
    Sprite* cutterMark = nullptr;
    Sprite* mixture = nullptr;
    /// An uncut one is tagged kTagIdle.
    std::vector<Sprite*> circles;
    size_t cutCount = 0;
};

} // namespace lolly
