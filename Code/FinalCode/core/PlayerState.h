// The player's wallet, and the choices that one factory screen leaves for the next.
#pragma once

#include "core/Flavor.h"

namespace lolly {

struct PlayerState : BaseItem {
    static constexpr int kFirstMilestone = 500;

    /// The selected flavor starts as `firstChoice`.
    explicit PlayerState(Flavor& firstChoice);

    /// These change the coins and log the total. The balance never overflows or goes below 0.
    void earn(int amount);
    void spend(int amount);
    bool canAfford(int amount) const { return coins >= amount; }

    /// These leave the coins alone. Each call passes at most one milestone, and reports it.
    void logTotalEarning(int amount);
    void logTotalSpending(int amount);

    Flavor* selectedFlavor;
    int totalEarning = 0;
    int earningMilestone = kFirstMilestone;
    int totalSpending = 0;
    int spendingMilestone = kFirstMilestone;
    int coins = 2000;
    /// The cotton candy's colour, 0 to 5.
    int selectedSugar = 2;
    /// The hub is the screen on show.
    bool isMainMenuScene = false;
    /// The contents of data.data, which nothing writes.
    std::string unlockedItems;

private:
    void loadPlayerState();
};

} // namespace lolly
