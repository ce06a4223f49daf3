/*
 * Moves the gun in an endless chain, in which each crossing ends by starting the one the other
 * way. The gun needs a parent before startSweeping(), as the ends are fractions of the parent's
 * width.
 */
#include "screens/CandyGun.h"

#include "core/Candy.h"

#include <algorithm>
#include <cmath>

namespace lolly {
namespace {

constexpr float kLeftEnd = 0.12f;
constexpr float kRightEnd = 0.88f;
constexpr int kCrossingsToTopSpeed = 100;

} // namespace

// Level 5 starts at 300, tops out at 450 and gains 1.5 a crossing; from level 15 the caps of 600
// and 750 hold.
CandyGun::CandyGun(int level)
    : Sprite(SpriteFrame::fromPicture("RestaurantScene/machine.png")),
      gunSpeed(std::min(30 * level + 150, 600)),
      gunMaxSpeed(std::min(30 * level + 300, 750)),
      gunSpeedStep((gunMaxSpeed - gunSpeed) / kCrossingsToTopSpeed)
{
}

void CandyGun::startSweeping()
{
    setPosition(parent()->at(kRightEnd, 0.55f));
    moveGunLeft();
}

void CandyGun::moveGunLeft()
{
    crossTo(kLeftEnd, [this] { moveGunRight(); });
}

void CandyGun::moveGunRight()
{
    crossTo(kRightEnd, [this] { moveGunLeft(); });
}

void CandyGun::crossTo(float widthFraction, const Action& then)
{
    const float x = widthFraction * parent()->width();
    run(sequence({moveTo(std::abs(x - position().x) / gunSpeed, {x, position().y}), then}));
    // Raised after the move is timed, so the gain counts from the next crossing.
    gunSpeed = std::min(gunSpeed + gunSpeedStep, gunMaxSpeed);
}

void CandyGun::load(const Candy& candy)
{
    fadeAway(gunCandy);
    gunCandy = fadeInBehind(this, candy.getInCandyGunImageName(), {0.45f, 0.6f});
}

} // namespace lolly
