// A bodiless object that waits, flies straight and hits the first fitting object in its way.
// Nothing fires one yet.
#pragma once

#include "levels/LevelObject.h"

namespace lolly {

class Projectile : public LevelObject {
public:
    Projectile() { setRadius(0.001f); }

    std::string className() const override { return "Projectile"; }
    void addBodyToWorld(b2World&, bool) override {}
    void update(float seconds) override;
    LevelObject* findTarget() const;

    /// It flies `vector` times `speed` points a second.
    Point vector;
    float speed = 0;
    /// Seconds of flight left, and seconds until the flight begins.
    float lifeTimer = 0;
    float delayTimer = 0.001f;

    /// It hits anything but its attacker, or else only objects of one class.
    bool attackAnyTarget = false;
    const LevelObject* attacker = nullptr;
    std::string targetClass;

protected:
    void addSprite() override { sprite = add(spriteOfFrame("animation", 0)); }
    virtual void launch() {}
};

} // namespace lolly
