/*
 * Changes the balance and keeps separate running totals of coins earned and spent. Each total is
 * measured against its own milestone, which doubles whenever it is reached and reported.
 */
#include "core/PlayerState.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/Counting.h"
#include "files/Files.h"

namespace lolly {
namespace {

void addToTotal(int& total, int& milestone, int amount, const std::string& action)
{
    total = boundedSum(total, amount);
    if (total < milestone)
        return;
    GoogleAnalyticsX::GA_sendEvent("Virtual Currency", action, "Achieved " + std::to_string(milestone));
    // From a total of 0, an amount of 1200 reports 500 and moves the milestone to 1000. The next
    // call then reports 1000, even for a small amount.
    milestone = boundedSum(milestone, milestone);
}

} // namespace

PlayerState::PlayerState(Flavor& firstChoice) : selectedFlavor(&firstChoice)
{
    loadPlayerState();
}

void PlayerState::earn(int amount)
{
    coins = boundedSum(coins, amount);
    logTotalEarning(amount);
}

void PlayerState::spend(int amount)
{
    // Widened before the minus sign, because the negative of the lowest int does not fit an int.
    coins = boundedSum(coins, -std::int64_t{amount});
    logTotalSpending(amount);
}

void PlayerState::logTotalEarning(int amount)
{
    addToTotal(totalEarning, earningMilestone, amount, "Earned");
}

void PlayerState::logTotalSpending(int amount)
{
    addToTotal(totalSpending, spendingMilestone, amount, "Spent");
}

void PlayerState::loadPlayerState()
{
    unlockedItems = readFile(files().writablePath("data.data")).value_or("");
}

} // namespace lolly
