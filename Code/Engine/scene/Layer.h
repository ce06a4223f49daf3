// A window-sized node that can take touches and keys. It is placed by its lower left corner
// and scales about its centre.
#pragma once

#include "input/Touch.h"
#include "scene/Node.h"

#include <optional>

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    /// Takes the touch sets that nobody has claimed. Every such layer gets them, parents first, but
    /// only for fingers that came down while it was listening.
    void setTouchEnabled(bool isEnabled) { takesTouches = isEnabled; }
    bool isTouchEnabled() const { return takesTouches; }
    virtual void ccTouchesBegan(Touches) {}
    virtual void ccTouchesMoved(Touches) {}
    virtual void ccTouchesEnded(Touches) {}
    virtual void ccTouchesCancelled(Touches) {}

    /// Is offered each new finger before the touch sets: lower priorities first, and among equals
    /// the one drawn last.
    void claimTouches(int priority) { claimRank = priority; }
    void stopClaimingTouches() { claimRank.reset(); }
    std::optional<int> claimPriority() const { return claimRank; }
    /// True claims the finger: the rest of its story comes here and nowhere else.
    virtual bool ccTouchBegan(const Touch&) { return false; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void ccTouchCancelled(const Touch&) {}

    /// Every layer on stage hears the keys.
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

private:
    bool takesTouches = false;
    std::optional<int> claimRank;
};

} // namespace engine
