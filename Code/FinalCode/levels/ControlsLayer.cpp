#include "levels/ControlsLayer.h"

#include "levels/HudLayer.h"
#include "render/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>

namespace lolly {

namespace {

constexpr const char* kEnableTimer = "enableTouches";

} // namespace

ControlsLayer::ControlsLayer()
{
    spriteFrameCache().addSheet(HudLayer::kSheet);
    scheduleOnce(kEnableTimer, 1, [this] { enableTouches(); });
    jumpButton = place(Sprite::create(), kJumpButtonPlace, 1);
    directionClue = add("Character/direction_Clue.png", {}, 5);
    directionClueBall = add("Character/direction_Clue_ball.png", {}, 6);
    releaseAll();
}

void ControlsLayer::disableTouches()
{
    unschedule(kEnableTimer);
    setTouchEnabled(false);
    releaseAll();
}

void ControlsLayer::ccTouchesBegan(Touches touches)
{
    for (const Touch& touch : touches) {
        if (jumpButton->boundingBox().contains(touch.location)) {
            jumpTouchId = touch.id;
            primaryButtonCallback();
        } else {
            startDrag(touch.location);
        }
    }
}

void ControlsLayer::ccTouchesMoved(Touches touches)
{
    for (const Touch& touch : touches) {
        if (touch.id != jumpTouchId && touchStart)
            steer(touch.location.x - touchStart->x);
    }
}

void ControlsLayer::ccTouchesEnded(Touches touches)
{
    for (const Touch& touch : touches) {
        if (touch.id == jumpTouchId)
            releaseJumpButton();
        else
            endDrag();
    }
}

void ControlsLayer::primaryButtonCallback()
{
    isJumping = true;
    jumpButton->setFrame(spriteFrameCache().get("jump_press.png"));
}

void ControlsLayer::releaseJumpButton()
{
    isJumping = false;
    jumpTouchId.reset();
    jumpButton->setFrame(spriteFrameCache().get("jump.png"));
}

void ControlsLayer::startDrag(Point location)
{
    touchStart = location;
    for (Sprite* clue : {directionClue, directionClueBall}) {
        clue->setPosition(location);
        clue->setVisible(true);
    }
}

void ControlsLayer::steer(float distance)
{
    const float ballReach = 0.4f * directionClue->width();
    directionClueBall->setPosition(*touchStart + Point{std::clamp(distance / 2, -ballReach, ballReach), 0});
    if (distance == 0)
        return;
    isMoving = true;
    speed = std::copysign(std::abs(distance) > kDragThreshold * width() ? kFastSpeed : kSlowSpeed, distance);
}

void ControlsLayer::endDrag()
{
    directionClue->setVisible(false);
    directionClueBall->setVisible(false);
    isMoving = false;
    isJumping = false;
    speed = 0;
}

void ControlsLayer::releaseAll()
{
    releaseJumpButton();
    endDrag();
    touchStart.reset();
}

} // namespace lolly
