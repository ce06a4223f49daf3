// A collectible, paid out as one coin when the level is won.
#pragma once

#include "levels/Solid.h"

namespace lolly {

class Star : public Solid {
public:
    std::string className() const override { return "Star"; }
    void attackedBy(LevelObject& attacker) override;
};

} // namespace lolly
