// Turns fingers into the three values that steer the player: one holds the jump button, and any
// other drags sideways.
#pragma once

#include "Engine.h"
#include "Loom++.h"

namespace lolly {

class ControlsLayer : public Layer {
public:
    static constexpr float kSlowSpeed = 0.2f;
    static constexpr float kFastSpeed = 0.7f;
    /// A drag longer than this share of the width is fast.
    static constexpr float kDragThreshold = 0.1f;
    /// As fractions of the window.
    static constexpr Point kJumpButtonPlace{0.8f, 0.15f};

    static ControlsLayer* create() { return make<ControlsLayer>(); }
    ControlsLayer();

    /// Happens by itself a second after the level has loaded.
    void enableTouches() { setTouchEnabled(true); }
    /// Lets go of whatever is held, too.
    void disableTouches();

    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override;
    void ccTouchesEnded(Touches touches) override;
    void ccTouchesCancelled(Touches) override { releaseAll(); }

    bool isMoving = false;
    bool isJumping = false;
    /// Positive to the right.
    float speed = 0;

private:
    void primaryButtonCallback();
    void releaseJumpButton();
    void startDrag(Point location);
    void steer(float distance);
    void endDrag();
    void releaseAll();

    Sprite* jumpButton;
    Sprite* directionClue;
    Sprite* directionClueBall;
    std::optional<int> jumpTouchId;
    /// Empty once the controls were taken away, so that a finger left on the screen steers no more.
    std::optional<Point> touchStart;
};

} // namespace lolly
