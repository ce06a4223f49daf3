// One of the three keys that open the chest. Its "ID" on the map chooses its colour.
#pragma once

#include "levels/Solid.h"

namespace lolly {

class Key : public Solid {
public:
    std::string className() const override { return "Key"; }
    void setProperties(const Value& properties) override;
    void attackedBy(LevelObject& attacker) override;

private:
    void addSprite() override;
    void keyCollected();

    std::string keyId;
};

} // namespace lolly
