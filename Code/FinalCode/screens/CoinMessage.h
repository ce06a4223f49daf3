// Tells the player that the coins do not cover a purchase.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class CoinMessage : public Popup {
public:
    static CoinMessage* create(Handler onClose) { return make<CoinMessage>(std::move(onClose)); }
    explicit CoinMessage(Handler onClose);
};

} // namespace lolly
