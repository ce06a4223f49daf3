// A creature on its platform in the creature selection: awake on green while it is the chosen one,
// asleep on grey while it is not.
#pragma once

#include "levels/Creature.h"
#include "screens/Widgets.h"

namespace lolly {

class CreatureButton : public MenuItem {
public:
    static CreatureButton* create(const Creature& creature, bool isChosen, Handler onTap);
    CreatureButton(const Creature& creature, bool isChosen, Sprite* look, Handler onTap);

    void setChosen(bool isChosen);

private:
    Animation standingAnimation;
    Animation sleepingAnimation;
    Sprite* sprite;
    ParticleSystem* sleepParticles;
};

} // namespace lolly
