// The result of a piece of play, with a lucky prize.
#pragma once

#include "screens/Popup.h"

namespace lolly {

inline constexpr int kPopupFactoryBatch = 11;

class RestaurantPopup : public Popup {
public:
    static RestaurantPopup* create(bool, int, Handler onClose)
    {
        return make<RestaurantPopup>(std::move(onClose));
    }
    explicit RestaurantPopup(Handler onClose)
        : Popup("RestaurantScene/Popup/Success/background.png", std::move(onClose))
    {
    }
};

} // namespace lolly
