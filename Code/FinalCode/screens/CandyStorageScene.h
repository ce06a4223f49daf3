// The candy storage, where stored candies are bought for coins, one at a time.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

struct Candy;
struct Flavor;
class StorageButton;

class CandyStorageScene : public Screen<CandyStorageScene, BaseScene> {
protected:
    void init() override;

private:
    void setButtons();
    void addTile(const Flavor& flavor);
    void falvorButtonCallBack(StorageButton& tile, const Flavor& flavor);
    /// Pays, or says that the coins are not enough and returns false.
    bool deductCoins(int price, const Candy& candy);
    void crossButtonClicked();
    void disableTouches() { crossMenu->setEnabled(false); }
    void enableTouches() { crossMenu->setEnabled(true); }

    Label* coinsLabel = nullptr;
    /// Nothing is sold while it is disabled.
    Menu* crossMenu = nullptr;
};

} // namespace lolly
