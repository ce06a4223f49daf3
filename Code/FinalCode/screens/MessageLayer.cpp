/*
 * Places the text and its closing button on a popup, and passes `onOk` to the base.
 */
#include "screens/MessageLayer.h"

namespace lolly {

MessageLayer::MessageLayer(const std::string& text, Handler onOk)
    : Popup("Dailog/background.png", std::move(onOk), Click::AfterShrink)
{
    panel->place(makeLabel(text, 40), {0.515f, 0.55f});
    addCloseButton("Dailog/button_ok.png", {0.52f, 0.37f});
}

} // namespace lolly
