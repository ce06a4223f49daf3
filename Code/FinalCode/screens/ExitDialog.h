// Asks whether to quit the game.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class ExitDialog : public Popup {
public:
    /// `onClose` is called only when the player stays.
    static ExitDialog* create(Handler onClose) { return make<ExitDialog>(std::move(onClose)); }
    explicit ExitDialog(Handler onClose);
};

} // namespace lolly
