/*
 * Sends the analytics event first and then changes the wallet through the game manager's player
 * state.
 */
#include "core/Payments.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"

#include <fmt/format.h>

namespace lolly {

void earnCoins(int amount)
{
    GoogleAnalyticsX::GA_sendEvent("Currency", "Earned", fmt::format("Amount: {}", amount));
    gameManager().playerState.earn(amount);
}

void spendCoins(int price, std::string_view what)
{
    // Without a `what`, a price of 50 is sent as "Amount: 50".
    GoogleAnalyticsX::GA_sendEvent("Currency", "Spent", fmt::format("{}: {}", what, price));
    gameManager().playerState.spend(price);
}

} // namespace lolly
