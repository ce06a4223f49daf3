// The GameManager's saved state. Whatever is read is brought into range first.
#include "core/GameManager.h"

#include "core/Counting.h"
#include "core/MillisecondClock.h"
#include "core/MissionManager.h"
#include "files/UserDefaults.h"

#include <fmt/core.h>

#include <cmath>

namespace lolly {
namespace {

constexpr int kFirstRunAdsDelay = 10;
// Far beyond play, and low enough that screens can add to these and sum them as they are.
constexpr int kMaxStock = 100'000'000;
constexpr int kMaxDemand = 999;
constexpr int kMaxStars = 999;

// Ties a key to a field of the wallet and the least value it may load with. loadScore() and
// saveScore() walk the same table, so a new row is both read and written.
struct WalletEntry {
    const char* key;
    int PlayerState::*field;
    int least;
};

constexpr WalletEntry kWalletEntries[] = {
    {"player_totalEarning", &PlayerState::totalEarning, 0},
    {"player_totalSpending", &PlayerState::totalSpending, 0},
    {"player_earningMilestone", &PlayerState::earningMilestone, PlayerState::kFirstMilestone},
    {"player_spendingMilestone", &PlayerState::spendingMilestone, PlayerState::kFirstMilestone},
    {"player_score", &PlayerState::coins, 0},
};

// The level here is an index from 0, so the stars of "Levels/Level_1.tmx" are kept under
// "level0StarsCount".
std::string starsKey(int level)
{
    return fmt::format("level{}StarsCount", level);
}

// The number is the candy's place in the list; reordering the candies would hand one candy's saved
// count to another.
std::string createdKey(int candy)
{
    return fmt::format("c_created_{}", candy);
}

std::string transportedKey(int candy)
{
    return fmt::format("c_transported_{}", candy);
}

std::string demandKey(const Child& child)
{
    return "required_" + child.kidId();
}

int loadCount(const std::string& key, int most)
{
    // With a limit of 999, a stored -5 loads as 0 and 5000 as 999.
    return std::clamp(userDefaults().getInt(key), 0, most);
}

} // namespace

void GameManager::checkNewUser()
{
    // A missing key reads as true, and false is written straight away, so later launches no longer
    // count as new.
    isNewUser = userDefaults().getBool("isNewUser", true);
    userDefaults().setBool("isNewUser", false);
    userDefaults().flush();
}

bool GameManager::checkAfterFisrtSession()
{
    if (userDefaults().getBool("isAfterFirstSession"))
        return true;
    userDefaults().setBool("isAfterFirstSession", true);
    userDefaults().flush();
    // The first advert waits for 10 hub entries instead of the usual 6.
    adsDelayCounter = kFirstRunAdsDelay;
    return false;
}

void GameManager::finishTutorial()
{
    // Set before the clock starts, or the first tick would take the tutorial branch of
    // generateRemainingCandies() and place the first order again.
    isTutorialDone = true;
    userDefaults().setBool("tutorial", true);
    saveRunningGame();
    startGameTime();
}

void GameManager::loadState()
{
    isTutorialDone = userDefaults().getBool("tutorial");
    isRestaurantTutorialDone = isFactoryTutorialDone = isTeleportTutorialDone = isTutorialDone;
    if (!isTutorialDone)
        return;
    // The order counts. generateRemainingCandies() needs the loaded level and demand to work out
    // the room, and would lose its additions if the demand were loaded after it. loadHappyTime()
    // comes last because it lowers the loaded meter by the demand, including what has just been
    // added.
    loadCandiesStats();
    loadDemandCount();
    loadScore();
    generateRemainingCandies(true);
    loadHappyTime();
}

void GameManager::saveRunningGame()
{
    const UserDefaults::Batch oneWrite(userDefaults());
    // If no demand moment is known yet, this sets it to now. The time away is measured from the
    // moment that saveCurrenSystemTime() writes below.
    saveCandyTime();
    saveCandiesStats();
    saveDemandCount();
    saveScore();
    saveCurrenSystemTime();
    MissionManager::sharedMissionManager().saveData();
}

void GameManager::loadGameState()
{
    for (int i = 0; i < levelsCount; ++i) {
        levelsInfo[i].starsCount = loadCount(starsKey(i), kMaxStars);
        // An unlocked count of 3 opens the levels at index 0 to 2; the others keep the lock state
        // they were built with.
        if (i < unlockedLevelsCount)
            levelsInfo[i].isLocked = false;
    }
}

void GameManager::saveGameState()
{
    userDefaults().setInt("unlockedLevelsCount", unlockedLevelsCount);
    for (int i = 0; i < levelsCount; ++i)
        userDefaults().setInt(starsKey(i), levelsInfo[i].starsCount);
    userDefaults().flush();
}

void GameManager::loadScore()
{
    const UserDefaults& store = userDefaults();
    // A missing key leaves the field at its present value, which is then still raised to the least
    // allowed.
    for (const auto& [key, field, least] : kWalletEntries)
        playerState.*field = std::max(store.getInt(key, playerState.*field), least);

    const float happiness = store.getFloat("hmeter", kFullHappiness);
    // NaN is tested first because std::clamp would let it through, and every later change to the
    // meter would stay NaN.
    happyMeter = std::isnan(happiness) ? kFullHappiness : std::clamp(happiness, 0.0f, kFullHappiness);

    xpClass.level = std::clamp(store.getInt("xpl", 1), 1, XPClass::kMaxLevel);
    xpClass.xp = loadCount("cxp", kLargestCount);
    xpClass.xpNeeded = store.getInt("rxp", xpClass.xpNeeded);
    // Falls back on the points for the level, so the level has to be loaded and clamped before
    // this.
    if (xpClass.xpNeeded < 1)
        xpClass.xpNeeded = XPClass::pointsNeededAt(xpClass.level);
}

void GameManager::saveScore()
{
    UserDefaults& store = userDefaults();
    for (const WalletEntry& entry : kWalletEntries)
        store.setInt(entry.key, playerState.*entry.field);
    store.setFloat("hmeter", happyMeter);
    store.setInt("xpl", xpClass.level);
    store.setInt("cxp", xpClass.xp);
    store.setInt("rxp", xpClass.xpNeeded);
    store.flush();
}

void GameManager::loadCandiesStats()
{
    // Must be a reference: indexOf() works from the candy's address inside the list, and a copy
    // would give a meaningless index. The same holds for the loop that saves.
    for (Candy& candy : candies) {
        candy.createdCount = loadCount(createdKey(indexOf(candy)), kMaxStock);
        candy.transportedCount = loadCount(transportedKey(indexOf(candy)), kMaxStock);
    }
}

void GameManager::saveCandiesStats()
{
    for (const Candy& candy : candies) {
        userDefaults().setInt(createdKey(indexOf(candy)), candy.createdCount);
        userDefaults().setInt(transportedKey(indexOf(candy)), candy.transportedCount);
    }
    userDefaults().flush();
}

void GameManager::loadDemandCount()
{
    for (Child& child : children)
        child.demand = loadCount(demandKey(child), kMaxDemand);
}

void GameManager::saveDemandCount()
{
    for (const Child& child : children)
        userDefaults().setInt(demandKey(child), child.demand);
    userDefaults().flush();
}

void GameManager::loadCandyTime(std::int64_t now)
{
    // A moment already in memory is newer than the stored one or equal to it, so it stands.
    if (lastDemandTime)
        return;
    // With no usable stored moment the wait starts now: the elapsed time is 0 and no candy is due.
    // Saving at once lets the next launch count from the same moment.
    lastDemandTime = storedMoment("ct", now).value_or(now);
    saveCandyTime();
}

void GameManager::saveCandyTime()
{
    if (!lastDemandTime)
        lastDemandTime = millisecondClock();
    storeMoment("ct", *lastDemandTime);
    userDefaults().flush();
}

void GameManager::saveCurrenSystemTime()
{
    // loadHappyTime() reads this moment at the next launch to charge the happy meter for the time
    // between.
    storeMoment("last_st", millisecondClock());
    userDefaults().flush();
}

} // namespace lolly
