// Kills the player, who sets it off only by coming down on it.
#pragma once

#include "levels/Player.h"
#include "levels/Solid.h"

namespace lolly {

class Lava : public Solid {
public:
    std::string className() const override { return "Lava"; }

    void attackedBy(LevelObject& attacker) override
    {
        if (auto* player = dynamic_cast<Player*>(&attacker))
            player->die();
    }
};

} // namespace lolly
