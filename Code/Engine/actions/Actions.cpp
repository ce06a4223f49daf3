/*
 * Builds actions from closures in two stages: the start reads the node when its turn comes, and
 * the step it returns sets the node for a given time. Changes of position, scale, angle and
 * opacity go through tween(), which turns time into a share of the way; immediate changes go
 * through instant(). chain() plays steps one after another for sequence() and forever(), and
 * together() drives several with the same time. Steps refer to their node, so it must outlive
 * them.
 */
#include "actions/Actions.h"

#include "widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// No elapsed time reaches infinity, so a runner does not end such an action by itself.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// `begin` looks at the node when the action's turn comes, and returns what sets the node to a share
/// of the way. An easing may take that share past 0 and 1.
template <class Begin>
Action tween(float seconds, Begin begin)
{
    return {seconds, [seconds, begin](Action::Run& run) {
                return [seconds, apply = begin(run.node)](double time) {
                    // A zero duration goes straight to the full share instead of dividing by zero.
                    apply(seconds > 0 ? static_cast<float>(time / seconds) : 1.0f);
                };
            }};
}

template <class Change>
Action instant(Change change)
{
    return {0, [change](Action::Run& run) { return [change, &node = run.node](double) { change(node); }; }};
}

Point lerp(Point from, Point to, float share)
{
    // std::lerp gives exactly `to` at a share of 1 and carries on in a straight line outside 0 to
    // 1.
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

auto scaling(Node& node, Point to)
{
    return [&node, from = Point{node.scaleX(), node.scaleY()}, to](float share) {
        const Point scale = lerp(from, to, share);
        node.setScale(scale.x, scale.y);
    };
}

auto turning(Node& node, float from, float by)
{
    return [&node, from, by](float share) { node.setRotation(from + by * share); };
}

auto filling(Node& node, float from, float to)
{
    // The cast throws std::bad_cast when the action starts on a node that is no ProgressTimer.
    return [&bar = dynamic_cast<ProgressTimer&>(node), from, to](float share) {
        bar.setPercentage(std::lerp(from, to, share));
    };
}

/// Plays the steps in order; when `repeats`, starts over after the last.
Action chain(std::vector<Action> steps, bool repeats)
{
    double total = 0;
    for (const Action& step : steps)
        total += step.duration();

    // NOLINTNEXTLINE(bugprone-narrowing-conversions): infinity fits a double.
    return {repeats ? kEndless : total, [steps = std::move(steps), repeats, total](Action::Run& run) {
                // The step keeps its place between calls: `index` is the action in play, `began`
                // the time at which its turn came, and `current` its started form, empty until
                // then. It also refers to the Run, which must stay where it is.
                return [steps, repeats, total, &run, index = std::size_t{0}, began = 0.0,
                        current = Action::Step()](double time) mutable {
                    // One call can finish several steps. With steps of 1 and 2 seconds, a time of
                    // 1.5 ends the first with 1 and gives the second 0.5. A step that stops the
                    // run keeps the next from starting.
                    while (index < steps.size() && !run.isStopped) {
                        const double duration = steps[index].duration();
                        if (!current)
                            current = steps[index].start(run);
                        // The tolerance can end a step slightly early, which makes the time of the
                        // next one negative for a moment; hence the limit at 0.
                        if (time - began + kTimeTolerance < duration)
                            return current(std::max(time - began, 0.0));
                        // `current` is emptied so that the next pass starts an action afresh, even
                        // when a repeating chain has only one.
                        std::exchange(current, nullptr)(duration);
                        began += duration;
                        if (++index == steps.size() && repeats) {
                            // `began` is not reset here, so time left over from one round counts
                            // toward the next.
                            index = 0;
                            // A round that takes no time runs once a frame.
                            if (total <= 0)
                                return;
                        }
                    }
                };
            }};
}

} // namespace

Action sequence(std::vector<Action> steps)
{
    return chain(std::move(steps), false);
}

Action forever(Action action)
{
    return chain({std::move(action)}, true);
}

Action together(std::vector<Action> actions)
{
    double longest = 0;
    for (Action& action : actions) {
        longest = std::max(longest, action.duration());
        // A sequence of one ends its step exactly once, however long the others go on.
        action = sequence({action});
    }
    return {longest, [actions = std::move(actions)](Action::Run& run) {
                std::vector<Action::Step> steps;
                steps.reserve(actions.size());
                for (const Action& action : actions)
                    steps.push_back(action.start(run));
                // The members share one Run, so once one of them stops it, those after it do
                // nothing in the same call.
                return [steps = std::move(steps)](double time) {
                    for (const Action::Step& step : steps)
                        step(time);
                };
            }};
}

Action delay(float seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Point target)
{
    return tween(seconds, [target](Node& node) {
        return [&node, from = node.position(), target](float share) {
            node.setPosition(lerp(from, target, share));
        };
    });
}

Action moveBy(float seconds, Point offset)
{
    // With no height and no hops, a jump is a straight move.
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpBy(float seconds, Point offset, float height, int hops)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float share) {
            // The height is a parabola, 0 at both ends of a hop and full in its middle. With 2
            // hops, a share of 0.25 gives a `hop` of 0.5, and 4 * 0.5 * 0.5 is 1. At a share of 1
            // `hop` is 0 again, so the node lands on its target.
            const float hop = std::fmod(share * static_cast<float>(hops), 1.0f);
            node.setPosition(from + offset * share + Point{0, 4 * height * hop * (1 - hop)});
        };
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor)
{
    return tween(seconds, [=](Node& node) {
        // The target is fixed at the start: a scale of 2 and a factor of 1.5 lead to 3.
        return scaling(node, Point{node.scaleX(), node.scaleY()} * factor);
    });
}

Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180. Going from 350 to 10 degrees, the difference of
        // -340 becomes 20, and the node turns from -10, which looks the same as 350, to 10.
        const float by = std::remainder(degrees - node.rotation(), 360.0f);
        return turning(node, degrees - by, by);
    });
}

Action rotateBy(float seconds, float degrees)
{
    // Whole turns are dropped, so that an endless spin keeps its precision.
    return tween(seconds,
                 [=](Node& node) { return turning(node, std::fmod(node.rotation(), 360.0f), degrees); });
}

Action fadeTo(float seconds, int opacity)
{
    return tween(seconds, [=](Node& node) {
        return [&node, from = node.opacity(), opacity](float share) {
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, share))));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times)
{
    return tween(seconds, [=](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float share) {
            // Each blink hides the node for its first half and shows it for the second. With 2
            // blinks, a share of 0.1 gives 0.2, hidden, and 0.3 gives 0.6, visible. The end brings
            // back the visibility from the start.
            node.setVisible(share >= 1 ? wasVisible
                                       : std::fmod(share * static_cast<float>(times), 1.0f) >= 0.5f);
        };
    });
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action progressTo(float seconds, float percent)
{
    return tween(seconds, [=](Node& node) {
        return filling(node, dynamic_cast<ProgressTimer&>(node).percentage(), percent);
    });
}

Action progressFromTo(float seconds, float fromPercent, float toPercent)
{
    return tween(seconds, [=](Node& node) { return filling(node, fromPercent, toPercent); });
}

Action animate(const Animation& animation)
{
    // Without frames or frame time the step would divide by zero, so the action ends at once
    // instead.
    if (animation.frames.empty() || animation.secondsPerFrame <= 0)
        return delay(0);
    // Four frames of 0.1 seconds make a round of 0.4, and two loops last 0.8.
    const double round = static_cast<double>(animation.frames.size()) * animation.secondsPerFrame;
    const double duration = animation.loops == Animation::kForever ? kEndless : round * animation.loops;

    // Runs of this action and its copies share one copy of the animation.
    return {duration, [shared = std::make_shared<const Animation>(animation), duration](Action::Run& run) {
                auto& sprite = dynamic_cast<Sprite&>(run.node);
                return [shared, duration, &sprite, before = sprite.frame()](double time) {
                    // The tolerance keeps rounding from holding a frame too long: at 0.1 seconds a
                    // frame, a time of 0.299995 already gives index 3.
                    const auto index =
                        static_cast<std::size_t>((time + kTimeTolerance) / shared->secondsPerFrame);
                    if (time < duration)
                        sprite.setFrame(shared->frames[index % shared->frames.size()]);
                    else
                        sprite.setFrame(shared->restoresFrame ? before : shared->frames.back());
                };
            }};
}

} // namespace engine
