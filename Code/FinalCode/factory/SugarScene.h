// The cotton-candy line's first step: one of six sugars is picked and pours into the machine.
#pragma once

#include "factory/FactoryStep.h"

namespace lolly {

class SugarScene : public Screen<SugarScene, FactoryStep> {
public:
    SugarScene();

    /// Only where the finger is lifted counts, and a cancelled touch picks nothing.
    void ccTouchesEnded(Touches touches) override;

protected:
    void setContent() override;

private:
    void addJar(int sugar);
    void pick(int sugar);
    void runSugarParticle(int sugar);

    /// Both by sugar index.
    std::vector<Sprite*> jars;
    std::vector<Sprite*> handles;
    Sprite* machineTop = nullptr;
};

} // namespace lolly
