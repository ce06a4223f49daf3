// A level's goal. Its doors open at the third key, and touching it then wins.
#pragma once

#include "levels/Solid.h"

namespace lolly {

class Chest : public Solid {
public:
    std::string className() const override { return "Chest"; }
    void attackedBy(LevelObject& attacker) override;
    void chestUnlocked();
    void open();

    bool isUnlocked = false;

private:
    void addSprite() override;
};

} // namespace lolly
