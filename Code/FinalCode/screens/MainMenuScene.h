// The hub: the map from which the player goes to every activity.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class MainMenuScene : public Screen<MainMenuScene, BaseScene> {
protected:
    void init() override
    {
        BaseScene::init();
        setBackground("0_MainMenuScene/background.png");
    }
};

} // namespace lolly
