// The base of the panels for parents: it springs down over the screen, and up again when it is done.
// Taps beside its buttons reach what lies below.
#pragma once

#include "Engine.h"
#include "Loom++.h"

namespace lolly {

class SlidingPanel : public Layer {
protected:
    static constexpr char kAppIcon[] = "Icon@2x.png";

    /// It comes down by `drop`, a fraction of the window's height.
    SlidingPanel(const std::string& picture, float seconds, float drop);
    void onEnter() override;

    /// From then on it takes no taps.
    virtual void removeFromParentWithAnimation();

    /// The parent of the content.
    Sprite* const background;
    /// Lies on the background.
    Menu* const menu;

private:
    float dropSeconds;
    float drop;
};

} // namespace lolly
