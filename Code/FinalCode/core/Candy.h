// One of the six candies, with its stocks.
#pragma once

#include "core/BaseItem.h"

namespace lolly {

struct Candy : BaseItem {
    Candy(std::string displayName, std::string folder);

    const std::string& displayName() const { return name; }
    std::string getInGameImageName() const override { return restaurantPicture("in_game"); }
    std::string getGridImageName() const override { return "DailyBonus/Candies/" + assetId + ".png"; }
    std::string getButtonImageName() const { return restaurantPicture("button_default"); }
    std::string getInCandyGunImageName() const { return restaurantPicture("gun_image"); }

    /// Made, bought or won, and waiting in the storage.
    int createdCount = 0;
    /// Carried by the creature on this teleport. Not saved.
    int pocketCount = 0;
    /// Delivered to the restaurant and in stock there.
    int transportedCount = 0;

private:
    std::string restaurantPicture(const std::string& picture) const;
};

} // namespace lolly
