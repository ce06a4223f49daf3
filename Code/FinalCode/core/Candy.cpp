/*
 * Sets a candy's starting values and builds its picture paths: folder "a" and picture "b" give
 * "RestaurantScene/Candies/a/b.png".
 */
#include "core/Candy.h"

namespace lolly {

Candy::Candy(std::string displayName, std::string folder)
    : BaseItem("Candy", std::move(displayName), std::move(folder))
{
    isBonusAvailable = true;
    price = 0.99f;
}

std::string Candy::restaurantPicture(const std::string& picture) const
{
    return "RestaurantScene/Candies/" + assetId + "/" + picture + ".png";
}

} // namespace lolly
