// A level object with a round body, health and animations.
#pragma once

#include "levels/LevelObject.h"

namespace lolly {

class Character : public LevelObject {
public:
    using LevelObject::addBodyToWorld;
    /// A moving body that is too fast to be allowed to pass through other moving bodies.
    void addBodyToWorld(b2World& world);
    void addFixturesToBody() override;

    int getHealth() const { return health; }
    void setHealth(int value) { health = value; }
    int getMaxHealth() const { return maxHealth; }
    void setMaxHealth(int value) { maxHealth = value; }
    bool isAlive() const { return health > 0; }
    bool isAnimating(int actionTag) const { return sprite->isRunning(actionTag); }
    virtual void die() {}
    virtual void onDeath() {}

protected:
    /// Its standing picture, or an empty sprite when the profile has none.
    void addSprite() override;

private:
    int health = 1;
    int maxHealth = 1;
};

} // namespace lolly
