// Where a batch is decorated and collected.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class ToppingScene : public Screen<ToppingScene, BaseScene> {
protected:
    void init() override
    {
        BaseScene::init();
        setBackground("4_IngredientScene/bg.png");
    }
};

} // namespace lolly
