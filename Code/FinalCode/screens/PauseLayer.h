// An empty sheet that slides down over the screen, carrying whatever its opener adds to it.
#pragma once

#include "Engine.h"
#include "Loom++.h"

#include <functional>

namespace lolly {

class PauseLayer : public Layer {
public:
    /// `onClose` may be empty.
    static PauseLayer* create(std::function<void()> onClose) { return make<PauseLayer>(std::move(onClose)); }
    explicit PauseLayer(std::function<void()> onClose) : onClose(std::move(onClose)) {}

    /// Slides up, calls `onClose` and leaves. From the first call on, the buttons it carries take no taps.
    void onCrossButtonClicked();

protected:
    void onEnter() override;

private:
    void removePopup();

    std::function<void()> onClose;
    bool isClosing = false;
};

} // namespace lolly
