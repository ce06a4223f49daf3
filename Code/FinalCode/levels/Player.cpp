/*
 * Turns the touch controls into impulses, animations and sounds, and decides what a contact does
 * to the creature or to the thing it met. Each update reads the controls, then walks, jumps or
 * comes to rest, unless a teleport has taken over. Contacts arrive in the middle of a physics
 * step, so touching a portal only records where to go, and the next update starts the journey.
 */
#include "levels/Player.h"

#include "LoomApp.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "levels/Chest.h"
#include "levels/ControlsLayer.h"
#include "levels/HudLayer.h"
#include "levels/Key.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"
#include "levels/Portal.h"
#include "levels/Projectile.h"
#include "levels/Star.h"

#include <cmath>

namespace lolly {

namespace {

/// Metres a second.
constexpr float kRestingSpeed = 0.25f;
// Pushes along the ground stop at this speed, while pushes through the air only get weaker above
// it.
constexpr float kTopWalkingSpeed = 5;

constexpr double kFootstepSeconds = 0.25;

/// A jump is a stamp: the body is thrown at the ground, and a tenth of that speed comes back.
constexpr Point kJumpImpulse{0, -175};

// Accepts subclasses of Kind too, which a comparison of class names would not.
template <class Kind>
bool is(const LevelObject& object)
{
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

void playSoundTeleportIn()
{
    soundManager().playOnce("Sounds/Tele_in.wav");
}

void playSoundTeleportOut()
{
    soundManager().playOnce("Sounds/Tele_Out.wav");
}

} // namespace

Player& Player::among(const Node& objectsLayer)
{
    auto* player = dynamic_cast<Player*>(objectsLayer.childWithTag(kPlayerTag));
    LoomAssert(player, "Player is null");
    return *player;
}

std::string Player::profileName() const
{
    const bool isCottie = gameManager().selectedCreature == CreatureType::Cottie;
    return isCottie ? "PlayerCottonCandy" : "PlayerBite";
}

void Player::setProperties(const Value& properties)
{
    Character::setProperties(properties);
    // This tag is how among() finds the player in the objects layer.
    setTag(kPlayerTag);
}

void Player::addSprite()
{
    logLine("In Player Profile name: {}", profile->getName());
    Character::addSprite();
}

void Player::update(float seconds)
{
    Character::update(seconds);
    if (isTeleporting()) {
        updateTeleport();
        return;
    }

    playFootsteps();
    updateFromTouch();
    if (isMoving)
        move();
    if (isJumpPressed)
        jump();

    const Point velocity = getVelocity();
    const bool isAtRest = std::abs(velocity.x) < kRestingSpeed && std::abs(velocity.y) < kRestingSpeed;
    // The jump animation is checked as well, because a creature at the top of a straight jump is
    // also nearly motionless.
    if (!isMoving && !isJumpPressed && isAlive() && isAtRest && !isAnimating(kJumpActionTag))
        standStill();
}

void Player::updateFromTouch()
{
    const ControlsLayer& controls = *getLevel().getLevelLayer().controlsLayer;
    isMoving = controls.isMoving;
    moveSpeed = controls.speed;
    isJumpPressed = controls.isJumping;
}

void Player::move()
{
    if (moveSpeed == 0)
        return;
    if (!isOnItsFeet()) {
        pushThroughAir(1.5f * moveSpeed);
        return;
    }
    // Twice the push it gets in the air: a speed of 2 gives an impulse of 6 here and 3 there.
    pushAlongGround(3 * moveSpeed);
    // The walk is not endless, so it is started again once it has run out and left alone while it
    // runs.
    if (!isAnimating(kWalkActionTag)) {
        sprite->setRotation(0);
        sprite->stopAllActions();
        animate("walk", kWalkActionTag, false);
    }
}

void Player::jump()
{
    if (canJump())
        leap(kJumpImpulse);
}

void Player::touch(float seconds, Point point)
{
    // The point is on the screen, so the camera's position is taken off the creature's before the
    // two are compared.
    const Point offset = point - (position() - getLevel().getCameraPosition());
    const float heights = std::abs(offset.x) / sprite->height();
    // The strength grows in steps with the distance: a point 1.5 sprite heights to the left gives
    // -1.5, and one closer than half a height gives 0.
    const float direction = std::copysign(heights < 0.5f    ? 0
                                          : heights > 2     ? 2
                                          : heights > 1.25f ? 1.5f
                                                            : 1,
                                          offset.x);

    if (offset.y > sprite->height() / 2 && canJump()) {
        // A direction of 1.5 gives a thrust of 4.5, so 135 sideways and 1187.5 upward, both times
        // seconds. Zero is kept apart because copysign would turn it into a thrust of 3.
        const float thrust = direction == 0 ? 0 : direction + std::copysign(3.0f, direction);
        leap(Point{thrust * 30, 1300 - std::abs(thrust) * 25} * seconds);
    } else if (direction != 0 && isOnItsFeet()) {
        pushAlongGround(direction * 200 * seconds);
        if (!isAnimating(kWalkActionTag))
            animate("walk", kWalkActionTag, false);
    } else if (direction != 0) {
        pushThroughAir(direction * 15 * seconds);
    }
}

bool Player::canJump() const
{
    // Vertical speed is also near zero at the top of a jump, so something must be touched as well.
    return std::abs(getVelocity().y) <= kRestingSpeed && (touchesBelow || touchesObject);
}

void Player::pushAlongGround(float impulse)
{
    // The sprite turns even when the speed limit drops the push.
    sprite->setMirrored(impulse < 0);
    if (std::abs(getVelocity().x) < kTopWalkingSpeed)
        applyImpulse({impulse, 0});
}

void Player::pushThroughAir(float impulse)
{
    // Only speed in the direction of the push counts, so braking keeps its full force. At 6 to the
    // right, a push of 3 shrinks to 0.75 but one of -3 is applied whole.
    const float speedThatWay = impulse < 0 ? -getVelocity().x : getVelocity().x;
    applyImpulse({speedThatWay > kTopWalkingSpeed ? impulse / 4 : impulse, 0});
}

void Player::leap(Point impulse)
{
    playSound("jump");
    applyImpulse(impulse);
    // While the jump animation runs, isOnItsFeet is false, so steering uses the weaker push
    // through the air.
    animateFlip();
}

void Player::playFootsteps()
{
    const double now = LoomApp::getCurrentTimeInSeconds();
    const bool isWalking = isAnimating(kWalkActionTag) && !isAnimating(kJumpActionTag);
    // The distance either way, since the clock can be set back.
    if (isWalking && std::abs(now - lastFootstepTime) > kFootstepSeconds) {
        isLeftFoot = !isLeftFoot;
        lastFootstepTime = now;
        playSound(isLeftFoot ? "footL" : "footR");
    }
}

void Player::standStill()
{
    if (isAnimating(kStandingActionTag))
        return;
    sprite->stopAllActions();
    sprite->setRotation(0);
    sprite->setPosition({});
    setStandingFrame();
}

void Player::animateFlip()
{
    sprite->stopAllActions();
    animate("jump", kJumpActionTag, false);
}

void Player::beginContact(LevelObject& other, b2Contact&)
{
    const bool isCollectible = is<Key>(other) || is<Star>(other);
    // The result on show is what is paid, so nothing is collected once the level has ended.
    if (isCollectible && getLevel().hasEnded())
        return;
    auto* portal = dynamic_cast<Portal*>(&other);
    // With a reach of 0.5 and the player's centre at 3, a body centred at 2.4 is underfoot and one
    // at 2.6 is not.
    const bool isUnderfoot = other.bodyPosition().y < bodyPosition().y - contactReach();
    if (portal && portal->linkedPortal && !isTeleporting())
        enterPortal(*portal);
    else if (isCollectible || is<Chest>(other) || isUnderfoot)
        other.attackedBy(*this);
    else
        attackedBy(other);
}

void Player::attackedBy(LevelObject& attacker)
{
    // Dead characters and those that are not solid do no harm.
    const auto* character = dynamic_cast<Character*>(&attacker);
    if ((character && character->isAlive() && character->isSolid()) || is<Projectile>(attacker))
        die();
}

void Player::setCollectedKey(bool isCollected)
{
    if (isCollected && ++keysCollected == HudLayer::kKeysNeeded)
        hasChestKey = true;
}

void Player::die()
{
    // Several contacts can be deadly in the same step, and only the first may end the level.
    if (!isAlive())
        return;
    setHealth(0);
    playSound("die");
    // Must come before the fall is run, since it can stop all the sprite's actions.
    standStill();
    // Facing right gives -1, so the creature turns by -90 degrees and slides 25 points to the
    // left.
    const float backward = sprite->isMirrored() ? 1 : -1;
    sprite->run(together({rotateBy(0.2f, 90 * backward), moveBy(0.3f, {25 * backward, -20})}));
    getLevel().completeLevel(false);
}

void Player::enterPortal(Portal& portal)
{
    entryPortal = &portal;
    exitPortal = portal.linkedPortal;
    holdPosition = portal.bodyPosition();
}

void Player::updateTeleport()
{
    setVelocity({});
    if (isTeleportRunning) {
        // Pins the body against gravity and collisions. The creature changes place when
        // moveToNewPosition changes holdPosition, which the next update applies here.
        body->SetTransform(holdPosition, body->GetAngle());
        return;
    }
    sprite->run(teleportSequence());
    isTeleportRunning = true;
    missionManager().missionListener({nullptr, 1, kEventUsePortal});
}

Action Player::teleportSequence()
{
    const auto depart = [this] {
        playSoundTeleportIn();
        entryPortal->playPortalAnimation();
        entryPortal->playEnterParticle();
    };
    const auto arrive = [this] {
        moveToNewPosition();
        exitPortal->playPortalAnimation();
        exitPortal->playExitParticle();
    };
    // Half a second to shrink, 1.25 to wait at the exit and half a second to grow: the controls
    // are back after 2.25 seconds.
    return sequence({depart, together({scaleTo(0.5f, 0), fadeTo(0.5f, 125), rotateTo(0.5f, 180)}), arrive,
                     delay(1.25f), together({scaleTo(0.5f, 1), fadeTo(0.5f, kOpaque), rotateTo(0.5f, 0)}),
                     playSoundTeleportOut, [this] { resetDidTeleport(); }});
}

void Player::moveToNewPosition()
{
    holdPosition = exitPortal->bodyPosition();
    getLevel().startCameraTween(position(), 1);
}

void Player::resetDidTeleport()
{
    // Clearing entryPortal ends isTeleporting, which frees the controls and lets portals work
    // again.
    entryPortal = exitPortal = nullptr;
    isTeleportRunning = false;
}

} // namespace lolly
