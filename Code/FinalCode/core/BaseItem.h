// What every record of the catalog has. An item knows the file names of its own pictures.
#pragma once

#include "Loom++.h"

#include <string>

namespace lolly {

struct BaseItem {
    virtual ~BaseItem() = default;

    /// Each is empty for an item that has no such picture.
    virtual std::string getInGameImageName() const { return {}; }
    virtual std::string getGridImageName() const { return {}; }

    std::string type;
    std::string name;
    /// The folder or the number of the item's pictures.
    std::string assetId;
    bool isLocked = false;
    /// A candy that the daily bonus has not given yet in this cycle.
    bool isBonusAvailable = false;
    float price = 0;
    std::string info;
    /// What a batch of a flavor earns.
    int coinValue = 0;
    /// What a locked decoration costs, in coins.
    int unlockPrice = 0;

protected:
    BaseItem() = default;
    BaseItem(std::string type, std::string name, std::string assetId)
        : type(std::move(type)), name(std::move(name)), assetId(std::move(assetId))
    {
    }
};

} // namespace lolly
