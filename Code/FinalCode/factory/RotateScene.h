// The cotton-candy line's second step: the stick is led round the spinning machine and gathers floss.
#pragma once

#include "factory/FactoryStep.h"

namespace lolly {

class RotateScene : public Screen<RotateScene, FactoryStep> {
public:
    RotateScene();

protected:
    void setContent() override;
    void onPress(Point finger) override;
    void onDrag(Point finger) override;

private:
    void addMachine(Color cottonColor);
    void addRotateHandle(Color cottonColor);
    void followRing(Point finger);

    Sprite* rotateHandle = nullptr;
    /// Its scale is the progress of the step.
    Sprite* cottonCandy = nullptr;
    /// Once taken, the stick follows any finger.
    bool isHandleTouched = false;
    /// The stick stays inside the outer zone and out of the inner one.
    Rect outerZone;
    Rect innerZone;
};

} // namespace lolly
