/*
 * Hands the close handler to Popup and puts a fixed text and one close button on it.
 */
#include "screens/CoinMessage.h"

namespace lolly {

CoinMessage::CoinMessage(Handler onClose)
    : Popup("Dailog/background.png", std::move(onClose), Click::AfterShrink)
{
    panel->place(makeLabel("You do not have enough coins!", 40), {0.52f, 0.53f});
    addCloseButton("Dailog/cross_button.png", {0.75f, 0.62f});
}

} // namespace lolly
