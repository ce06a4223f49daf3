// Announces a new experience level: a star with its number rides along a filling bar. Once it has
// arrived, a touch anywhere closes the popup.
#pragma once

#include "screens/Popup.h"

namespace lolly {

class LevelUpPopup : public Popup {
public:
    static LevelUpPopup* create(Handler onClose) { return make<LevelUpPopup>(std::move(onClose)); }
    explicit LevelUpPopup(Handler onClose);

    void ccTouchesBegan(Touches) override { destroySelf(); }
};

} // namespace lolly
