// Shows the candy that the daily bonus has just given.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class DailyBonusMessage : public Popup {
public:
    static DailyBonusMessage* create(const std::string& message, Handler onClose)
    {
        return make<DailyBonusMessage>(message, std::move(onClose));
    }
    DailyBonusMessage(const std::string& message, Handler onClose);
};

} // namespace lolly
