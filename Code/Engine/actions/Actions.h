// The ready-made actions. Each starts from the state its node has when its turn comes.
// Durations are in seconds and angles in degrees clockwise.
#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

#include <vector>

namespace engine {

struct Animation;

/// One after another; time left over from a step goes into the next.
Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action together(std::vector<Action> actions);
Action forever(Action action);
Action delay(float seconds);

Action moveTo(float seconds, Point target);
Action moveBy(float seconds, Point offset);
Action jumpBy(float seconds, Point offset, float height, int hops);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action blink(float seconds, int times);

Action show();
Action hide();
Action removeSelf();

/// For a ProgressTimer.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);
/// For a Sprite.
Action animate(const Animation& animation);

} // namespace engine
