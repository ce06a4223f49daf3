// Dims the screen under a house interstitial, and keeps every touch from it.
#pragma once

#include "Loom++.h"
#include "scene/ColorLayer.h"

namespace lolly {

class BrambleHouseAdsBGX : public ColorLayer {
public:
    /// Ahead of everything that a screen has.
    static constexpr int kPriority = -10'000;

    static BrambleHouseAdsBGX* create() { return make<BrambleHouseAdsBGX>(); }
    BrambleHouseAdsBGX() : ColorLayer(kBlack, 140) { claimTouches(kPriority); }

    bool ccTouchBegan(const Touch&) override { return true; }
};

} // namespace lolly
