/*
 * Lays out one tile per flavor and sells a stored candy with each accepted tap. A tap goes through
 * falvorButtonCallBack() to deductCoins(), which either pays, adds XP and refreshes the coin
 * label, or opens a message; only after payment does the candy's count go up. The cross menu's
 * enabled state doubles as the lock on sales while that message is open.
 */
#include "screens/CandyStorageScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/Payments.h"
#include "screens/CoinMessage.h"
#include "screens/StorageButton.h"

namespace lolly {
namespace {

constexpr int kColumns = 3;
constexpr int kXpPerPurchase = 20;

} // namespace

void CandyStorageScene::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Candy Shop Screen");
    setBackground("1_CandyStorageScene/background.png");
    setButtons();
}

void CandyStorageScene::setButtons()
{
    for (const Flavor& flavor : gameManager().flavors)
        addTile(flavor);
    crossMenu = addCrossButton("1_CandyStorageScene", [this] { crossButtonClicked(); });

    // The coins line up with the cross strip, which is the menu's parent, so the cross button must
    // be added first.
    const float topLine = crossMenu->parent()->position().y;
    background->add("BrambleStore/coin.png", {0.15f * backgroundSize.width, topLine});
    coinsLabel = makeLabel(std::to_string(gameManager().playerState.coins), 30);
    coinsLabel->setAnchor(kLeftMiddle);
    background->add(coinsLabel, {0.19f * backgroundSize.width, topLine});
}

void CandyStorageScene::addTile(const Flavor& flavor)
{
    const int index = gameManager().indexOf(flavor);
    const int column = index % kColumns;
    const int row = index / kColumns;
    auto* tile = StorageButton::create(
        fmt::format("1_CandyStorageScene/flavor_{}.png", index),
        [this, &flavor](StorageButton& tapped) { falvorButtonCallBack(tapped, flavor); }, flavor.storePrice,
        gameManager().candyOf(flavor).createdCount);
    // Index 4 gives column 1 and row 1, so (0.5, 0.23).
    background->place(tile, {0.25f * (column + 1), 0.63f - 0.4f * row}, 200);
}

void CandyStorageScene::falvorButtonCallBack(StorageButton& tile, const Flavor& flavor)
{
    Candy& candy = gameManager().candyOf(flavor);
    // The lock is tested first: while the message is open, a tap neither charges nor opens a
    // second message.
    if (!crossMenu->isEnabled() || !deductCoins(flavor.storePrice, candy))
        return;
    GoogleAnalyticsX::GA_sendEvent("Selection", "Candy_Type", candy.displayName());
    tile.setCreatedNumber(++candy.createdCount);
    playClick();
}

bool CandyStorageScene::deductCoins(int price, const Candy& candy)
{
    const PlayerState& wallet = gameManager().playerState;
    if (!wallet.canAfford(price)) {
        disableTouches();
        CoinMessage::create([this] { enableTouches(); })->showOn(this, 300);
        return false;
    }
    missionManager().missionListener({nullptr, price, kEventCoinsStorage});
    spendCoins(price, candy.displayName());
    gameManager().xpClass.addXp(kXpPerPurchase);
    // The wallet is a reference, so this shows the balance after the payment.
    coinsLabel->setText(std::to_string(wallet.coins));
    return true;
}

void CandyStorageScene::crossButtonClicked()
{
    fadeToHub();
    playClick();
}

} // namespace lolly
