// The daily bonus's cycle: a strip of day boxes that scrolls sideways, ticked where the candy has
// been given.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class DailyBonusBoard : public Popup {
public:
    static DailyBonusBoard* create(Handler onClose) { return make<DailyBonusBoard>(std::move(onClose)); }
    explicit DailyBonusBoard(Handler onClose);
};

} // namespace lolly
