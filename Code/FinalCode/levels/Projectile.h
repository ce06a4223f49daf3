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
    Point getVector() const { return vector; }
    void setVector(Point value) { vector = value; }
    float getSpeed() const { return speed; }
    void setSpeed(float value) { speed = value; }

    /// What is left of the flight, and of the wait before it.
    float getLifeTimer() const { return lifeTimer; }
    void setLifeTimer(float seconds) { lifeTimer = seconds; }
    float getDelayTimer() const { return delayTimer; }
    void setDelayTimer(float seconds) { delayTimer = seconds; }

    /// It hits anything but its attacker, or else only objects of one class.
    bool getAttackAnyTarget() const { return attackAnyTarget; }
    void setAttackAnyTarget(bool isAllowed) { attackAnyTarget = isAllowed; }
    const LevelObject* getAttacker() const { return attacker; }
    void setAttacker(const LevelObject* object) { attacker = object; }
    const std::string& getTargetClass() const { return targetClass; }
    void setTargetClass(const std::string& name) { targetClass = name; }

protected:
    void addSprite() override { sprite = add(spriteOfFrame("animation", 0)); }
    virtual void launch() {}

private:
    Point vector;
    float speed = 0;
    float lifeTimer = 0;
    float delayTimer = 0.001f;
    bool attackAnyTarget = false;
    const LevelObject* attacker = nullptr;
    std::string targetClass;
};

} // namespace lolly
