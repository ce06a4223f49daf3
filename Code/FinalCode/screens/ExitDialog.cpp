#include "screens/ExitDialog.h"

#include "core/SoundManager.h"

namespace lolly {

namespace {

void quitGame()
{
    soundManager().pauseBackgroundMusic();
    director().end();
}

} // namespace

ExitDialog::ExitDialog(Handler onClose) : Popup("Popup/background.png", std::move(onClose))
{
    // The content spreads over a box that takes both its sides from the window's width.
    const Size box = Size{0.7f, 0.4f} * width();
    const auto inBox = [&](float x, float y) {
        return kCenter +
               Point{(x - 0.5f) * box.width / panel->width(), (y - 0.5f) * box.height / panel->height()};
    };
    panel->place(makeLabel("Do you want to quit ?", 40, kBlack, kFontGrobold), inBox(0.5f, 0.65f));
    addButton("Popup/yes.png", inBox(0.7f, 0.4f), [this] { close(shrink(), quitGame); });
    addCloseButton("Popup/no.png", inBox(0.3f, 0.4f));
}

} // namespace lolly
