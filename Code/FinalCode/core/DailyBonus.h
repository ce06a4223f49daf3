// Five candies a day for the returning player, going round the list of candies in order.
#pragma once

#include "core/Candy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lolly {

class DailyBonus {
public:
    static constexpr int kCandiesPerBonus = 5;

    /// The first use ever starts the wait for the first bonus.
    static DailyBonus& dailyLoginBouns();
    DailyBonus(const DailyBonus&) = delete;
    DailyBonus& operator=(const DailyBonus&) = delete;

    void addBonusItem(Candy& item);
    const std::vector<Candy*>& getBonusItemsList() const { return bonusItemsList; }

    /// Gives and saves a bonus if one is due, and then returns the message for the player.
    /// GameManager::dailyBonusIndex says which candy it was.
    std::optional<std::string> checkDailyBonus();

private:
    DailyBonus() { initializeDailyLoginBonus(); }
    void initializeDailyLoginBonus();
    void loadDailyBonusState();
    void saveDailyBonusState() const;
    static void saveCurrentTime();
    static std::int64_t milliToDays(std::int64_t milliseconds);

    bool isBonusReady() const;
    void unlockOldItems();
    std::optional<int> findNextItem();
    void give(int index);

    std::vector<Candy*> bonusItemsList;
    /// The next item to give.
    int unlockIndex = 0;
    /// Whole days between two bonuses.
    int unlockDelay = 1;
    /// 0 switches the bonus off.
    int rewardType = 1;
};

} // namespace lolly
