/*
 * Adds points and turns a full bar into one level, with an analytics event.
 */
#include "core/XPClass.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/Counting.h"
#include "core/GameManager.h"

namespace lolly {

void XPClass::addXp(int points)
{
    xp = boundedSum(xp, points);
    if (xp >= xpNeeded && level < kMaxLevel)
        levelUp();
}

void XPClass::levelUp()
{
    GameManager::sharedGameManager().isLevelUpPending = true;
    // Uses the old level's need, so it precedes the update below. At level 1, 450 points leave 250
    // towards the 400 of level 2.
    xp -= xpNeeded;
    ++level;
    GoogleAnalyticsX::GA_sendEvent("Game_Play", "Completion", "Level_" + std::to_string(level));
    xpNeeded = pointsNeededAt(level);
}

} // namespace lolly
