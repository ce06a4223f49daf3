// A tile of the candy storage: a flavor's picture, the count in store and a button with the price.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

class StorageButton : public Sprite {
public:
    using Handler = Callback<StorageButton&>;

    static StorageButton* create(const std::string& picture, Handler callback, int price, int storedCount)
    {
        return make<StorageButton>(picture, std::move(callback), price, storedCount);
    }
    StorageButton(const std::string& picture, Handler callback, int price, int storedCount);

    void setCreatedNumber(int count);

private:
    void addMoreClicked();

    Handler callback;
    Label* countLabel = nullptr;
    MenuItem* addItem = nullptr;
};

} // namespace lolly
