/*
 * Moves a projectile without a physics body: it waits, then flies in a straight line and asks the
 * level at each step what lies at its position.
 */
#include "levels/Projectile.h"

#include "levels/Character.h"
#include "levels/Level.h"

namespace lolly {

void Projectile::update(float seconds)
{
    if (delayTimer > 0) {
        delayTimer -= seconds;
        if (delayTimer > 0)
            return;
        launch();
    }

    setPosition(position() + vector * (speed * seconds));
    if (LevelObject* target = findTarget()) {
        target->attackedBy(*this);
        sprite->run(sequence({fadeOut(0.5f), [this] { removeFromLevel(); }}));
        return;
    }
    lifeTimer -= seconds;
    // The timer starts at 0, so without setLifeTimer a projectile that hits nothing goes in its
    // first flying update.
    if (lifeTimer < 0)
        removeFromLevel();
}

LevelObject* Projectile::findTarget() const
{
    LevelObject* candidate = getLevel().objectAt(position(), *this, true, 1);
    if (!candidate)
        return nullptr;
    // Names are compared exactly, so a subclass with its own name does not match.
    const bool fits = (attackAnyTarget && candidate != attacker) || candidate->className() == targetClass;
    const auto* character = dynamic_cast<Character*>(candidate);
    return fits && (!character || character->isAlive()) ? candidate : nullptr;
}

} // namespace lolly
