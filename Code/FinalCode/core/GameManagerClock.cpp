// The GameManager's clock: demand and happiness over time.
#include "core/GameManager.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/MillisecondClock.h"
#include "files/UserDefaults.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

namespace lolly {
namespace {

constexpr char kClockTimer[] = "game clock";
constexpr int kShortestDemandInterval = 60;
/// What each candy that a child waits for takes off the happy meter.
constexpr double kUnhappinessPerHour = 10;
constexpr int kFewestOrderingChildren = 2;

} // namespace

void GameManager::startGameTime()
{
    director().scheduler().schedule(kClockTimer, 1, [this] { updateClockTime(); });
}

void GameManager::stopGameTime()
{
    director().scheduler().unschedule(kClockTimer);
}

// New demand comes first, so a candy ordered in this tick already counts in this second's loss.
void GameManager::updateClockTime()
{
    generateRemainingCandies(false);
    lowerHappiness(1);
}

void GameManager::loadHappyTime()
{
    lowerHappiness(millisToSeconds(millisSinceStored("last_st")));
}

void GameManager::lowerHappiness(int seconds)
{
    // Six wanted candies cost 60 points an hour, so 60 seconds take off 1 point.
    changeHappiness(-static_cast<float>(totalDemand() * kUnhappinessPerHour / 3600 * seconds));
}

void GameManager::generateRemainingCandies(bool fromLoad)
{
    const UserDefaults::Batch oneWrite(userDefaults());
    const std::int64_t now = millisecondClock();
    if (fromLoad)
        loadCandyTime(now);

    int room = getMaxCandiesDemand(xpClass.level);
    for (const Child& child : children)
        room -= child.isLocked ? 0 : child.demand;
    // While there is no room the moment keeps moving to now, so no demand builds up; a full
    // interval must pass once there is room again.
    if (room <= 0) {
        lastDemandTime = now;
        logLine("Demand Full");
        return;
    }

    if (!isTutorialDone) {
        // The moment and the first order must be set before finishTutorial(), which saves them
        // both.
        lastDemandTime = now;
        placeFirstOrder();
        finishTutorial();
        return;
    }

    const int elapsed = millisToSeconds(millisBetween(lastDemandTime.value_or(now), now));
    // At level 1 the interval is 200 seconds, so 450 seconds make 2 candies due. The 50 left over
    // are lost, because the moment is then set to now.
    const int due = elapsed / getDemandInterval(xpClass.level);
    if (due == 0)
        return;
    addRandomDemand(fromLoad ? std::min(room, due) : 1);
    saveDemandCount();
    lastDemandTime = now;
}

void GameManager::placeFirstOrder()
{
    children[0].demand += 2;
    children[1].demand += 3;
    xpClass.xp = XPClass::pointsNeededAt(1);
    xpClass.addXp(0);
    addRandomDemand(1);
}

// Levels 1 and 2 let the first two children order, level 4 the first four, and level 6 or more all
// six. Each candy draws its child anew, so one child can get several.
void GameManager::addRandomDemand(int count)
{
    // One more child starts to order with each level.
    const int ordering =
        std::clamp(xpClass.level, kFewestOrderingChildren, static_cast<int>(children.size()));
    for (int i = 0; i < count; ++i)
        ++children[randomBelow(ordering)].demand;
    hasNewDemand = true;
}

int GameManager::getMaxCandiesDemand(int level)
{
    // The level must be at least 1, as the logarithm needs. Level 1 allows 3 candies and level 10
    // allows 43.
    return static_cast<int>(std::log10(level) * 40 + 3);
}

int GameManager::getDemandInterval(int level)
{
    // Level 10 waits 100 seconds; high levels stop at the shortest interval of 60.
    return std::max(static_cast<int>(200 - std::log10(level) * 100), kShortestDemandInterval);
}

int GameManager::millisToSeconds(std::int64_t milliseconds)
{
    // The remainder is taken first, so the result stays below 86,400 and fits an int: 25 hours
    // give 3600.
    return static_cast<int>(milliseconds % kMillisPerDay / 1000);
}

} // namespace lolly
