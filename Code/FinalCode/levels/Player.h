// The creature that the child steers: it walks, jumps, collects, teleports and dies.
#pragma once

#include "levels/Character.h"

namespace lolly {

class Portal;

class Player : public Character {
public:
    static constexpr int kPlayerTag = 1;
    enum ActionTag { kJumpActionTag = 2, kWalkActionTag, kStandingActionTag };

    /// Fails LoomAssert when the layer holds no player.
    static Player& among(const Node& objectsLayer);

    std::string className() const override { return "Player"; }
    void setProperties(const Value& properties) override;
    void update(float seconds) override;
    void beginContact(LevelObject& other, b2Contact& contact) override;
    void attackedBy(LevelObject& attacker) override;
    void die() override;

    /// Steers toward a point of the screen, as an alternative to the touch controls.
    void touch(float seconds, Point point);

    bool hasKey() const { return hasChestKey; }
    void setCollectedKey(bool isCollected);
    bool isTeleporting() const { return entryPortal != nullptr; }

private:
    std::string profileName() const override;
    void addSprite() override;

    void updateFromTouch();
    void move();
    void jump();
    bool canJump() const;
    bool isOnItsFeet() const { return touchesBelow && !isAnimating(kJumpActionTag); }
    /// Impulses are in newton-seconds, positive to the right.
    void pushAlongGround(float impulse);
    void pushThroughAir(float impulse);
    void leap(Point impulse);
    void playFootsteps();
    void standStill();
    void setStandingFrame() { animate("standing", kStandingActionTag, true); }
    void animateFlip();

    void enterPortal(Portal& portal);
    void updateTeleport();
    Action teleportSequence();
    void moveToNewPosition();
    void resetDidTeleport();

    bool isMoving = false;
    bool isJumpPressed = false;
    float moveSpeed = 0;

    int keysCollected = 0;
    bool hasChestKey = false;
    bool isLeftFoot = false;
    double lastFootstepTime = 0;

    /// Set from the touch of a portal until the creature has reappeared; other portals are ignored meanwhile.
    Portal* entryPortal = nullptr;
    Portal* exitPortal = nullptr;
    bool isTeleportRunning = false;
    b2Vec2 holdPosition{0, 0};
};

} // namespace lolly
