/*
 * Builds endless loops out of short moves, scalings and turns; the caller runs them on a node.
 */
#include "core/ActionsManager.h"

namespace lolly {
namespace {

// The first leg leads to `to`, so a node should already stand at `from` for an even start.
Action shuttle(Point from, Point to)
{
    return forever(sequence({moveTo(0.5f, to), moveTo(0.5f, from)}));
}

} // namespace

Action ActionsManager::getRepeatingScaleAction(float seconds, float restScale, float peakScale)
{
    return forever(sequence({scaleTo(seconds, peakScale), scaleTo(seconds, restScale)}));
}

Action ActionsManager::getRepeatingToFroAction(float x1, float x2, float y)
{
    return shuttle({x1, y}, {x2, y});
}

Action ActionsManager::getRepeatingUpDownAction(float y1, float y2, float x)
{
    return shuttle({x, y1}, {x, y2});
}

Action ActionsManager::getRepeatingRotateAction(float seconds, float degrees)
{
    return forever(rotateBy(seconds, degrees));
}

Action ActionsManager::getRepeatingRotateReverseAction(float seconds, float degrees)
{
    const Action right = rotateBy(seconds, degrees);
    const Action left = rotateBy(seconds, -degrees);
    // With 10 degrees the angle runs 10, 0, -10, 0, so each round ends where it began.
    return forever(sequence({right, left, left, right}));
}

} // namespace lolly
