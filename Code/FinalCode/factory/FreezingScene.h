// The candy line's third step: the fridge is switched on and frost creeps over the tray.
#pragma once

#include "factory/ApplianceStep.h"

namespace lolly {

class FreezingScene : public Screen<FreezingScene, ApplianceStep> {
public:
    FreezingScene();

protected:
    void setContent() override;
    void onSwitchedOn() override { fog->run(fadeTo(kRunSeconds, kOpaque)); }

private:
    Sprite* fog = nullptr;
};

} // namespace lolly
