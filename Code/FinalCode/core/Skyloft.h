// The game's application: start-up, saving and resuming, and the director's two set-ups.
#pragma once

#include "LoomApp.h"

namespace lolly {

class Skyloft : public LoomApp {
public:
    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// For every screen outside the levels: a picture 710 pixels high spans the window's height.
    static void setBrambleDirector();
    /// For the levels: a fixed design resolution that depends on the device's class.
    static void setPuffyDirector();

    /// Level points to a metre of the physics world.
    static float getPixelsPerMeter() { return isTablet() ? 64 : 32; }
    /// In metres per second squared.
    static float getGravity() { return -46.376812f; }
};

} // namespace lolly
