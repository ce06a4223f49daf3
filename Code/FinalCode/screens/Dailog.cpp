/*
 * Checks the coins once, when the popup is built, and lets that choose the text and the buttons.
 * Only the affordable case offers Yes, so endGame() spends without asking again.
 */
#include "screens/Dailog.h"

#include "core/GameManager.h"
#include "core/Payments.h"

namespace lolly {

Dailog::Dailog(BaseItem& item, Handler onNo, Handler onYes)
    : Popup("Dailog/background.png", std::move(onNo), Click::AfterShrink), item(item), onYes(std::move(onYes))
{
    const bool canAfford = gameManager().playerState.canAfford(item.unlockPrice);
    const std::string text = fmt::format("{} \n{} Coins \n to unlock this.",
                                         canAfford ? "Do you want to spend" : "You need", item.unlockPrice);
    panel->place(makeLabel(text, 40), {0.5f, 0.55f});

    if (canAfford) {
        addCloseButton("Dailog/button_no.png", {0.38f, 0.37f});
        addButton("Dailog/button_yes.png", {0.65f, 0.37f}, [this] { endGame(); });
    } else {
        addCloseButton("Dailog/button_ok.png", {0.5f, 0.37f});
    }
}

void Dailog::endGame()
{
    spendCoins(item.unlockPrice);
    // Unlocked before close() is given onYes, so that handler finds the item already paid for and
    // open.
    item.isLocked = false;
    close(playClick, onYes);
}

} // namespace lolly
