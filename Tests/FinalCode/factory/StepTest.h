// The base of the tests of the factory's steps.
#pragma once

#include "Engine.h"
#include "core/GameManager.h"
#include "support/Confectioner.h"

namespace lolly {

inline constexpr char kHand[] = "Common/hand.png";

class StepTest : public GameTest {
protected:
    void open(const std::string& step, int flavor = 1)
    {
        skipTutorial();
        launchAt(step,
                 [flavor] { gameManager().playerState.selectedFlavor = &gameManager().flavors[flavor]; });
        waitForScreen(step);
    }

    const Node& nodeOf(const std::string& picture) const { return *seen(picture).at(0).node; }

    float progress() const
    {
        for (Node* node : director().shownScene()->subtree())
            if (auto* bar = dynamic_cast<ProgressTimer*>(node))
                return bar->percentage();
        throw std::runtime_error("No progress bar on " + screen());
    }

    /// The pixel at fractions of a phone's frame, which the background fills, with y up.
    static Point pixelAt(float x, float y) { return kPhone.at(x, 1 - y); }

    Confectioner cook{*this};
};

} // namespace lolly
