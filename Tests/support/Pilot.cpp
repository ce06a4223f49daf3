/*
 * Steers the creature along a route by closing a loop: read its place and speed, then move a
 * finger. win() looks up the route and hands it to follow(), which holds the steering finger down
 * while reach() takes the waypoints in order. reach() calls takeOff() for jumps and steerToward()
 * for the rest, and leaves portals to waitOutTeleport(). The steering finger must be down before
 * any of them runs.
 */
#include "support/Pilot.h"

#include "core/GameManager.h"
#include "levels/ControlsLayer.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"
#include "levels/Player.h"

#include <algorithm>
#include <cmath>

namespace lolly {
namespace {

// Separate touch ids let the jump button be pressed while the steering finger stays down.
enum Finger { kSteeringFinger, kJumpingFinger };

// Bounds the loop in reach(), so a creature that cannot arrive fails the route instead of hanging
// the test.
constexpr int kFramesPerWaypoint = 10 * 60;
/// Tiles a second: no faster than a walk, so that no route depends on a long leap.
constexpr float kTopSpeed = 5.5f;

} // namespace

LevelLayer& Pilot::screen()
{
    // Casting to a reference throws std::bad_cast if another kind of screen is running.
    return dynamic_cast<LevelLayer&>(director().runningScene()->screen());
}

Player& Pilot::player()
{
    return screen().level->getPlayer();
}

Point Pilot::place()
{
    const b2Vec2 meters = player().bodyPosition();
    // The physics world counts y upwards from the bottom and routes count rows downwards. On a map
    // 20 high, a body at y 10.5 is at 9.5, which is row 9.
    return {meters.x, screen().level->getMapSize().height - meters.y};
}

Point Pilot::dragStart()
{
    return director().frameSize().at(0.3f, 0.7f);
}

Point Pilot::jumpButton()
{
    // The button's place counts from the bottom and frame pixels from the top, so y is turned
    // over.
    return director().frameSize().at(ControlsLayer::kJumpButtonPlace.x,
                                     1 - ControlsLayer::kJumpButtonPlace.y);
}

bool Pilot::isStanding()
{
    // Contact alone is not enough: just after a take-off or during a bounce the feet may touch
    // while the body still moves.
    return player().touchesBelow && std::abs(player().getVelocity().y) <= 0.25f;
}

bool Pilot::isPlaying()
{
    return screen().controlsLayer->isTouchEnabled();
}

testing::AssertionResult Pilot::win()
{
    // The distance of the selected level from the start of the array is its index; routes count
    // from 1.
    const auto index = gameManager().selectedLevel - gameManager().levelsInfo.data();
    const auto result = follow(routeThrough(static_cast<int>(index) + 1));
    // follow() also succeeds when play ends early, for whatever reason, so the win is read from
    // the button that is drawn.
    if (result && !std::ranges::count(driver.drawn(), "Layers/Buttons/next_level.png", &Drawn::picture))
        return testing::AssertionFailure()
               << "The route ended without a win at " << place().x << ", " << place().y;
    return result;
}

testing::AssertionResult Pilot::follow(const Route& route)
{
    if (!driver.waitUntil([] { return isPlaying() && !director().isChangingScene(); }, 5))
        return testing::AssertionFailure() << "The controls do not listen";
    driver.down(dragStart(), kSteeringFinger);
    // Stops at the first waypoint that is missed, and the finger is lifted either way.
    const auto missed =
        std::ranges::find_if_not(route, [this](Waypoint waypoint) { return reach(waypoint); });
    driver.up(kSteeringFinger);
    if (missed == route.end())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Stuck at " << place().x << ", " << place().y << " on the way to "
                                       << missed->column << ", " << missed->row;
}

bool Pilot::reach(Waypoint waypoint)
{
    if (waypoint.isJump && isPlaying())
        takeOff();
    // Aims at the middle of the cell: column 11 means 11.5, and 11.2 to 11.8 is near enough.
    const float column = static_cast<float>(waypoint.column) + 0.5f;
    int stalledFrames = 0;
    for (int frame = 0; frame < kFramesPerWaypoint && isPlaying(); ++frame) {
        // Comes before the arrival test, because a portal moves the creature away from the cell it
        // was heading for.
        if (player().isTeleporting())
            return waitOutTeleport();
        const float distance = std::abs(column - place().x);
        const bool isSlow = player().getVelocity().lengthSquared() < 1;
        // All four must hold, so that the next waypoint starts from rest on the right ledge and
        // not from a fly-past.
        if (distance < 0.3f && static_cast<int>(place().y) == waypoint.row && isStanding() && isSlow)
            return true;

        // A corner that it hangs on takes a hard push; a wall that it failed to climb, another jump.
        stalledFrames = isSlow ? stalledFrames + 1 : 0;
        // More than 5 slow frames in a row allow a hard push, and more than 20 a new jump. Any
        // faster frame starts the count again.
        if (stalledFrames > 20 && isStanding())
            takeOff();
        else
            steerToward(column, stalledFrames > 5 || (waypoint.isJump && distance > 2));
    }
    // Once play has ended, this and the remaining waypoints count as reached, and win() judges the
    // outcome.
    return !isPlaying();
}

bool Pilot::waitOutTeleport()
{
    driver.up(kSteeringFinger);
    const bool hasArrived = driver.waitUntil([] { return !player().isTeleporting() && isStanding(); }, 5);
    // steerToward() only moves a finger that is down, so it goes back even if the wait failed.
    driver.down(dragStart(), kSteeringFinger);
    return hasArrived;
}

void Pilot::takeOff()
{
    // Steering holds the column of the take-off until the creature is under way; reach() then aims
    // for the target.
    const float column = place().x;
    driver.runtime().touch(TouchPhase::Began, kJumpingFinger, jumpButton());
    // The jump begins with a stamp, so the creature is on its way once it moves fast, up or down.
    for (int frame = 0; frame < 30 && std::abs(player().getVelocity().y) < 5; ++frame)
        steerToward(column, false);
    driver.runtime().touch(TouchPhase::Ended, kJumpingFinger, jumpButton());
}

void Pilot::steerToward(float column, bool isUrgent)
{
    const float speed = player().getVelocity().x;
    // The wanted speed is six times the distance, capped at 5.5, so it eases off within about 0.9
    // tiles. At rest 2 tiles to the left, 12 is capped to 5.5 and the lack is 5.5.
    const float lack = std::clamp(6 * (column - place().x), -kTopSpeed, kTopSpeed) - speed;
    const bool isBraking = lack * speed < 0;
    // At speed 5 with 0.25 tiles to go, the wanted speed is 1.5 and the lack -3.5. That opposes
    // the motion and exceeds 2, so it brakes hard even when not urgent.
    const bool isHard = std::abs(lack) > 2 && (isBraking || isUrgent);
    // A hard drag goes to one and a half times the threshold, a soft one stays at half of it.
    const float drag = ControlsLayer::kDragThreshold * director().frameSize().width * (isHard ? 1.5f : 0.5f);
    driver.move(dragStart() + Point{std::copysign(drag, lack), 0}, kSteeringFinger);
}

} // namespace lolly
