// Coins that change hands, with the analytics event that goes with each payment.
#pragma once

#include <string_view>

namespace lolly {

void earnCoins(int amount);
/// `what` names the purchase in the event.
void spendCoins(int price, std::string_view what = "Amount");

} // namespace lolly
