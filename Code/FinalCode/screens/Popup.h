// The base of the popups: a panel with buttons that shrinks away and then tells its opener, once.
// It neither dims nor blocks what lies behind; the opener switches its own input off meanwhile.
#pragma once

#include "screens/Widgets.h"

#include <functional>

namespace lolly {

class Popup : public Layer {
public:
    /// May be empty.
    using Handler = std::function<void()>;

    /// Adds the popup at the middle of `parent`.
    void showOn(Node* parent, int z);
    /// The same, growing to full size.
    void growOn(Node* parent, int z, float fromScale, float seconds = 0.75f,
                const Easing& easing = ease::backOut);

    /// Shrinks away, calls the close handler and leaves its parent.
    void destroySelf();

protected:
    enum class Click { Never, OnTap, AfterShrink };

    /// `click` says when destroySelf() makes the click sound.
    Popup(const std::string& panelPicture, Handler onClose, Click click = Click::Never);

    /// At fractions of the panel.
    MenuItem* addButton(const std::string& picture, Point fractions, Handler onTap);
    MenuItem* addCloseButton(const std::string& picture, Point fractions);

    /// Takes no more taps, runs `exit`, calls `then` and leaves its parent. Only the first call counts.
    void close(const Action& exit, Handler then);
    static Action shrink();

    /// Lies at the middle of the popup, and is the parent of its content.
    Sprite* const panel;

private:
    Menu* const menu;
    Handler onClose;
    Click click;
    bool isClosing = false;
};

} // namespace lolly
