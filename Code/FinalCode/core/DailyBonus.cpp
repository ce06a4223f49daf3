/*
 * Hands out candies once enough whole days have passed since the last gift. Candies are registered
 * through addBonusItem, and unlockIndex, read from the store when the singleton is built, marks
 * the place in that list. checkDailyBonus tests the wait, finds the next candy, gives it and then
 * saves the new place. The list holds addresses, so a registered candy must neither move nor be
 * destroyed while the bonus is in use.
 */
#include "core/DailyBonus.h"

#include "base/Log.h"
#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "core/MillisecondClock.h"
#include "files/UserDefaults.h"

namespace lolly {
namespace {

constexpr char kLastOpenedKey[] = "DLB_CCDefaults_Key_LastOpened";
constexpr char kUnlockIndexKey[] = "DLB_CCDefaults_Key_UnlockIndex";
constexpr char kUnlockDelayKey[] = "DLB_CCDefaults_Key_UnlockDelay";
constexpr char kRewardTypeKey[] = "DLB_CCDefaults_Key_RewardType";

} // namespace

DailyBonus& DailyBonus::dailyLoginBouns()
{
    static DailyBonus m_mySingleton;
    return m_mySingleton;
}

void DailyBonus::initializeDailyLoginBonus()
{
    if (userDefaults().getInt(kLastOpenedKey) == 0)
        saveCurrentTime();
    loadDailyBonusState();
}

void DailyBonus::addBonusItem(Candy& item)
{
    bonusItemsList.push_back(&item);
    unlockOldItems();
}

// Runs after each addition, while the list is still growing. With unlockIndex 3 the first two
// additions change nothing, and the third marks items 0 to 2 as already given.
void DailyBonus::unlockOldItems()
{
    if (unlockIndex > std::ssize(bonusItemsList))
        return;
    for (int i = 0; i < unlockIndex; ++i)
        bonusItemsList[i]->isBonusAvailable = false;
}

std::optional<std::string> DailyBonus::checkDailyBonus()
{
    const UserDefaults::Batch oneWrite(userDefaults());
    std::optional<std::string> message;
    if (rewardType != 0 && isBonusReady()) {
        const std::optional<int> index = findNextItem();
        if (!index)
            return std::nullopt;
        give(*index);
        message = "Congratulations !!\nYou have got";
    }
    saveDailyBonusState();
    return message;
}

bool DailyBonus::isBonusReady() const
{
    // Part days are dropped: with a delay of 1, 23 hours count as 0 days and are too few, while 47
    // hours count as 1 and are enough.
    return milliToDays(millisSinceStored(kLastOpenedKey)) >= unlockDelay;
}

std::optional<int> DailyBonus::findNextItem()
{
    logLine("Index: {}", unlockIndex);
    // An index past the end starts a new round: after the last of six candies it is 6, so it
    // returns to 0 and the whole list becomes available again.
    if (unlockIndex < 0 || unlockIndex >= std::ssize(bonusItemsList)) {
        unlockIndex = 0;
        for (Candy* item : bonusItemsList)
            item->isBonusAvailable = true;
    }
    for (int i = unlockIndex; i < std::ssize(bonusItemsList); ++i)
        if (bonusItemsList[i]->isBonusAvailable)
            return i;
    return std::nullopt;
}

void DailyBonus::give(int index)
{
    logLine("ITEM Index: {}", index);
    Candy& candy = *bonusItemsList[index];
    gameManager().dailyBonusIndex = index;
    candy.isBonusAvailable = false;
    candy.createdCount += kCandiesPerBonus;
    GoogleAnalyticsX::GA_sendEvent("Daily Bonus", "5_Candies_Rewarded", "CandyName: " + candy.name);

    // saveRunningGame below stores the game's candy counts but not this index, which
    // checkDailyBonus saves afterwards within the same batch.
    unlockIndex = index + 1;
    logLine("New Index: {}", unlockIndex);
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Daily_Bonus");
    saveCurrentTime();
    gameManager().saveRunningGame();
}

void DailyBonus::loadDailyBonusState()
{
    unlockIndex = userDefaults().getInt(kUnlockIndexKey, 0);
    logLine("loading Index: {}", unlockIndex);
    unlockDelay = userDefaults().getInt(kUnlockDelayKey, 1);
    rewardType = userDefaults().getInt(kRewardTypeKey, 1);
}

void DailyBonus::saveDailyBonusState() const
{
    logLine("Saving Index: {}", unlockIndex);
    userDefaults().setInt(kUnlockIndexKey, unlockIndex);
    userDefaults().setInt(kUnlockDelayKey, unlockDelay);
    userDefaults().setInt(kRewardTypeKey, rewardType);
    userDefaults().flush();
    for (int i = 0; i < 2; ++i)
        logLine("STRING Index: {}", userDefaults().getString(kUnlockIndexKey));
}

void DailyBonus::saveCurrentTime()
{
    storeMoment(kLastOpenedKey, millisecondClock());
    userDefaults().flush();
}

std::int64_t DailyBonus::milliToDays(std::int64_t milliseconds)
{
    return milliseconds / kMillisPerDay;
}

} // namespace lolly
