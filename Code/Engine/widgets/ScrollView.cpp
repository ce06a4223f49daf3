/*
 * Moves a container node along one axis, by finger and then by inertia. Touch handlers shift the
 * content directly and add up the travel; the coast timer turns that travel into a velocity while
 * the finger is down, and after release uses it up with friction and a spring at the ends. Setting
 * an offset or gliding to one first halts both actions and inertia.
 */
#include "widgets/ScrollView.h"

#include "actions/Actions.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// As a share of the window's height: a child's tap wobbles about this much.
constexpr float kDragThreshold = 0.02f;
/// How closely the content follows the finger past an end.
constexpr float kPullResistance = 0.4f;
/// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
// Much stronger than the normal friction, so a throw past an end dies at once: after 0.1 seconds
// about 5 percent of the speed is left, against 70 percent inside.
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 12;
/// Points a second.
constexpr float kRestingSpeed = 5;

constexpr auto kCoastTimer = "coast";

} // namespace

ScrollView::ScrollView(Size viewSize, Direction direction)
    : direction(direction), container(add(Node::create()))
{
    setSize(viewSize);
    container->setSize(viewSize);
    claimTouches(0);
}

void ScrollView::setOffset(Point offset)
{
    halt();
    container->setPosition(offset);
}

void ScrollView::glideTo(float seconds, Point offset)
{
    halt();
    container->run(moveTo(seconds, offset));
}

// While the finger is down the timer stays, because it is what measures the speed for the release.
void ScrollView::halt()
{
    container->stopAllActions();
    velocity = 0;
    if (!isHeld)
        unschedule(kCoastTimer);
}

Point ScrollView::minOffset() const
{
    return {width() - container->width(), height() - container->height()};
}

bool ScrollView::shows(const Node& node) const
{
    // Takes the node's box through window space into this view's own space, so the node may sit at
    // any depth.
    const Transform toView = toWindowTransform().inverse() * node.toWindowTransform();
    return Rect{{}, size()}.intersects(Rect::around(toView.apply(Rect{{}, node.size()})));
}

bool ScrollView::contains(Point window) const
{
    return Rect{{}, size()}.contains(toLocal(window));
}

bool ScrollView::ccTouchBegan(const Touch& touch)
{
    if (!draggable || isHeld || !isVisibleInTree() || !contains(touch.location))
        return false;
    isHeld = true;
    hasMoved = false;
    fingerPlace = along(toLocal(touch.location));
    travelThisFrame = 0;
    // Catches content that is still coasting or gliding under the finger. It follows isHeld so
    // that the timer is left alone.
    halt();
    schedule(kCoastTimer, kFrameSeconds, [this](float seconds) { coast(seconds); });
    return true;
}

void ScrollView::ccTouchMoved(const Touch& touch)
{
    const float travel = along(toLocal(touch.location)) - fingerPlace;
    // Until the threshold is passed fingerPlace stays put, so slow travel still adds up. In a
    // window 320 high a drag starts at 6.4 points.
    if (!draggable || (!hasMoved && std::abs(travel) < kDragThreshold * director().windowSize().height))
        return;
    hasMoved = true;
    fingerPlace += travel;
    travelThisFrame += travel;
    // Equal signs mean the finger pulls further out, so 10 points of travel move the content 4.
    // Pulling back towards the middle is not slowed.
    scrollBy(overshoot() * travel > 0 ? travel * kPullResistance : travel);
}

void ScrollView::ccTouchEnded(const Touch&)
{
    // The timer runs on and coasts from here.
    isHeld = false;
}

void ScrollView::scrollBy(float distance)
{
    container->setPosition(offset() +
                           (direction == Direction::Horizontal ? Point{distance, 0} : Point{0, distance}));
}

// Content of 300 in a view of 100 may lie from -200 to 0, so an offset of 15 gives 15 and one of
// -230 gives -30. Vertical content of 60 in that view has both ends at 40, which puts it at the
// top.
float ScrollView::overshoot() const
{
    // Content that is smaller than the view rests at the view's left, or top.
    const float lowest = direction == Direction::Horizontal ? std::min(minOffset().x, 0.0f) : minOffset().y;
    const float place = along(offset());
    return place - std::clamp(place, lowest, std::max(lowest, 0.0f));
}

void ScrollView::coast(float seconds)
{
    if (seconds <= 0)
        return;
    if (isHeld) {
        // Averaging with the previous value smooths uneven touch events, and a finger that rests
        // halves the speed each frame, so letting go then throws nothing.
        velocity = std::midpoint(velocity, std::exchange(travelThisFrame, 0) / seconds);
        return;
    }

    scrollBy(velocity * seconds);
    const float past = overshoot();
    velocity *= std::exp(-(past == 0 ? kFriction : kFrictionPastEnd) * seconds);
    // Closes a share of the gap that depends on the time passed: about 18 percent in 1/60 second.
    scrollBy(-past * (1 - std::exp(-kSpringBack * seconds)));
    if (std::abs(velocity) < kRestingSpeed && std::abs(past) < 0.5f) {
        // Removes the last fraction of a point so that the content rests exactly on the end, then
        // stops the timer.
        scrollBy(-overshoot());
        halt();
    }
}

} // namespace engine
