// Where a batch is decorated and collected.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class CottonToppingScene : public Screen<CottonToppingScene, BaseScene> {
protected:
    void init() override
    {
        BaseScene::init();
        setBackground("12_SugarScene/background.png");
    }
};

} // namespace lolly
