// The values that pass between the screens and the missions.
#pragma once

#include "core/Candy.h"

#include <memory>

namespace lolly {

class Catagory;
class Mission;

// The names of the events that missions count. The first three and the last two concern one candy.
inline constexpr char kEventMake[] = "Make";
inline constexpr char kEventDeliver[] = "Deliver";
inline constexpr char kEventFeed[] = "Feed";
inline constexpr char kEventCoinsMaker[] = "CoinsMaker";
inline constexpr char kEventCoinsStorage[] = "CoinsStorage";
inline constexpr char kEventCollectCoins[] = "CollectCoins";
inline constexpr char kEventUsePortal[] = "UsePortal";
inline constexpr char kEventUnhappyKid[] = "UnhappyKid";
inline constexpr char kEventWasteCandy[] = "WasteCandy";

/// Something that happened in play: `{&candy, 10, kEventMake}`, `{nullptr, 1, kEventUsePortal}`.
struct MTO {
    const Candy* item = nullptr;
    int count = 0;
    std::string typeName;
};

using RTO = MTO;

/// A row of the missions screen. It keeps its mission alive after the claim.
struct UITO {
    std::shared_ptr<Mission> mission;
    Catagory* catagory = nullptr;
};

/// What a claimed mission grants.
struct Reward {
    int coins = 0;
    int xp = 0;
    int candyCount = 0;
    Candy* candy = nullptr;
};

} // namespace lolly
