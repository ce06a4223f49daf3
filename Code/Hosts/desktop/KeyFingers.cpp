#include "KeyFingers.h"

#include "levels/ControlsLayer.h"
#include "levels/LevelLayer.h"

#include <algorithm>

namespace lolly {
namespace {

constexpr int kDragFinger = 1;
constexpr int kJumpFinger = 2;
/// As fractions of the window, across from the jump button.
constexpr Point kDragStart{0.2f, ControlsLayer::kJumpButtonPlace.y};
/// The finger slides outwards, so a tap of a key is a gentle step and a third of a second is a run.
constexpr float kDragPerFrame = ControlsLayer::kDragThreshold / 20;
constexpr float kLongestDrag = 1.5f * ControlsLayer::kDragThreshold;

bool areControlsListening()
{
    const Scene* scene = director().runningScene();
    const auto* level = scene ? dynamic_cast<const LevelLayer*>(&scene->screen()) : nullptr;
    return level && !director().isChangingScene() && level->controlsLayer->isTouchEnabled();
}

} // namespace

void KeyFingers::press(int key, Role role)
{
    held.push_back({key, role});
}

void KeyFingers::release(int key)
{
    for (HeldKey& each : held)
        each.isReleased = each.isReleased || each.key == key;
}

void KeyFingers::forget()
{
    held.clear();
    dragLength = 0;
    isJumpDown = false;
}

void KeyFingers::update()
{
    std::erase_if(held, [](const HeldKey& each) { return each.isReleased && !each.isNew; });
    float direction = 0;
    bool wantsJump = false;
    for (HeldKey& each : held) {
        each.isNew = false;
        if (each.role == Role::Jump)
            wantsJump = true;
        else
            direction = each.role == Role::Left ? -1 : 1;
    }

    const bool isListening = areControlsListening();
    steer(isListening ? direction : 0);
    holdJump(isListening && wantsJump);
}

void KeyFingers::steer(float direction)
{
    if (direction == 0) {
        if (std::exchange(dragLength, 0) == 0)
            return;
        touch(TouchPhase::Ended, kDragFinger, kDragStart);
        // The end of a drag also ends the jump, so a jump key that is still held comes down anew.
        holdJump(false);
        return;
    }
    if (dragLength == 0)
        touch(TouchPhase::Began, kDragFinger, kDragStart);
    dragLength = direction * std::clamp(direction * dragLength + kDragPerFrame, kDragPerFrame, kLongestDrag);
    touch(TouchPhase::Moved, kDragFinger, kDragStart + Point{dragLength, 0});
}

void KeyFingers::holdJump(bool isWanted)
{
    if (std::exchange(isJumpDown, isWanted) != isWanted)
        touch(isWanted ? TouchPhase::Began : TouchPhase::Ended, kJumpFinger, ControlsLayer::kJumpButtonPlace);
}

void KeyFingers::touch(TouchPhase phase, int finger, Point fractions)
{
    runtime.touch(phase, finger, director().frameSize().at(fractions.x, 1 - fractions.y));
}

} // namespace lolly
