// What the factory makes a candy from, and what that candy earns and costs.
#pragma once

#include "core/BaseItem.h"

namespace lolly {

struct Flavor : BaseItem {
    /// What one trip through the factory makes.
    static constexpr int kBatchCandies = 10;

    Flavor(const std::string& id, int batchCoins, int storePrice)
        : BaseItem("flavor", id, id), storePrice(storePrice)
    {
        coinValue = batchCoins;
    }

    /// "flavor_0" to "flavor_5": the folder of the factory's pictures for this flavor.
    const std::string& flavorId() const { return assetId; }
    int batchCoins() const { return coinValue; }

    /// Coins for one candy in the storage.
    int storePrice;
};

} // namespace lolly
