// Asks whether to spend coins on a locked item, or says how many it takes.
#pragma once

#include "screens/Popup.h"

namespace lolly {

struct BaseItem;

class Dailog : public Popup {
public:
    /// `onYes` comes after the item has been paid for and unlocked; `onNo` after No or OK.
    static Dailog* create(BaseItem& item, Handler onNo, Handler onYes)
    {
        return make<Dailog>(item, std::move(onNo), std::move(onYes));
    }
    Dailog(BaseItem& item, Handler onNo, Handler onYes);

private:
    void endGame();

    BaseItem& item;
    Handler onYes;
};

} // namespace lolly
