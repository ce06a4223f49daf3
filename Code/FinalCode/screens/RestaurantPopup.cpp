/*
 * Sums up a finished piece of play and, after a success, pays out one prize. The constructor fills
 * the panel: a failure gets just the OK button, a success gets a summary line and three boxes.
 * Tapping a box locks the three, lifts its lid and only then draws and grants the prize, so the
 * choice of box does not affect the odds. Balloons carry the prize up the panel and end by calling
 * destroySelf(), which is how a success closes.
 */
#include "screens/RestaurantPopup.h"

#include "base/Random.h"
#include "bridges/GoogleAnalyticsX.h"
#include "core/ActionsManager.h"
#include "core/GameManager.h"
#include "core/Payments.h"
#include "core/SoundManager.h"

namespace lolly {
namespace {

const std::string kSuccessFolder = "RestaurantScene/Popup/Success/";
/// The line of the panel that sums up what was earned.
constexpr float kSummaryY = 0.68f;
constexpr int kLidTag = 12;

// `candy` is set for Candies alone. It points into the game manager's own list, so granting the
// prize changes the real stock.
struct Prize {
    enum Kind { Coins, Xp, Candies, KindCount };
    Kind kind = Xp;
    int amount = 0;
    Candy* candy = nullptr;
};

// Draws an amount for every kind, then picks one kind with equal chance: 200 to 699 coins, 10 to
// 19 XP, or 5 to 9 of a random candy. The candy list must not be empty. A new kind needs its own
// entry in `prizes`, or KindCount would index past the end.
Prize drawPrize()
{
    auto& candies = gameManager().candies;
    const int coins = 200 + randomBelow(500);
    const int xp = 10 + randomBelow(10);
    Candy& candy = candies[randomBelow(static_cast<int>(candies.size()))];
    const int candyCount = 5 + randomBelow(5);
    const Prize prizes[] = {{Prize::Coins, coins}, {Prize::Xp, xp}, {Prize::Candies, candyCount, &candy}};
    return prizes[randomBelow(Prize::KindCount)];
}

std::string pictureOf(const Prize& prize)
{
    if (prize.kind == Prize::Candies)
        return prize.candy->getInGameImageName();
    return kSuccessFolder + (prize.kind == Prize::Coins ? "Reward/coin.png" : "Reward/xp_icon.png");
}

void grant(const Prize& prize)
{
    if (prize.kind == Prize::Coins)
        earnCoins(prize.amount);
    else if (prize.kind == Prize::Xp)
        gameManager().xpClass.addXp(prize.amount);
    else
        prize.candy->createdCount += prize.amount;
}

// Describes the batch for display and grants nothing. A flavor must be selected.
Reward collectedBatch()
{
    const Flavor& flavor = *gameManager().playerState.selectedFlavor;
    return {.coins = flavor.batchCoins(),
            .candyCount = Flavor::kBatchCandies,
            .candy = &gameManager().candyOf(flavor)};
}

} // namespace

RestaurantPopup::RestaurantPopup(bool success, RestaurantPopupKind kind, const Reward& reward,
                                 Handler onClose)
    : Popup(success ? kSuccessFolder + "background.png" : "RestaurantScene/Popup/background.png",
            std::move(onClose)),
      kind(kind),
      reward(reward)
{
    setContent(success);
}

void RestaurantPopup::setContent(bool success)
{
    if (!success) {
        addCloseButton("RestaurantScene/Popup/ok_button.png", {0.65f, 0.2f});
        soundManager().playSfx("Sounds/lose.wav");
        return;
    }
    if (kind == kPopupRestaurantRound)
        addHappinessBar();
    else
        addCandiesLabel();
    addLuckyRewards();
    soundManager().playSfx("Sounds/award_popup_open.wav");
    addFireworks(panel, {0.6f, 0.5f});
}

void RestaurantPopup::addHappinessBar()
{
    const std::string folder = kSuccessFolder + "HappyMeter/";
    auto* bar = panel->place(folder + "base_bar.png", {0.55f, kSummaryY}, 1);
    auto* fill = ProgressTimer::create(folder + "filled_bar.png", ProgressTimer::Fill::FromLeft);
    // Fill and smiley both wait one second and then take 0.75 seconds, so the smiley rides the
    // front edge of the fill to the bar's right end.
    bar->place(fill, kCenter, 1)->after(1, progressTo(0.75f, 99.9f));
    bar->place(folder + "smiley.png", kLeftMiddle, 2)->after(1, moveTo(0.75f, bar->at(1, 0.5f)));
}

void RestaurantPopup::addCandiesLabel()
{
    const std::string coin = "ScoreLayer/coin_icon.png";
    const Reward earned = kind == kPopupMissionReward ? reward : collectedBatch();
    // With no candies the coins stand alone near the middle, and `candy` is not followed, so such
    // a reward may leave it null.
    if (earned.candyCount == 0) {
        addAmount(coin, 0.525f, earned.coins, 0.575f);
        return;
    }
    addAmount(earned.candy->getButtonImageName(), 0.45f, earned.candyCount, 0.54f);
    addAmount(coin, 0.7f, earned.coins, 0.74f);
}

void RestaurantPopup::addAmount(const std::string& icon, float iconX, int amount, float amountX)
{
    panel->place(icon, {iconX, kSummaryY}, 1);
    panel->place(makeAdjustedLabel(fmt::format("x{}", amount), 40), {amountX, kSummaryY}, 2)
        ->setAnchor(kLeftMiddle);
}

void RestaurantPopup::addLuckyRewards()
{
    for (int number : {1, 2, 3}) {
        const std::string folder = fmt::format("{}Reward_{}/", kSuccessFolder, number);
        auto* box =
            MenuItem::create(folder + "box.png", [this](MenuItem& tapped) { rewardButtonCallback(tapped); });
        // Boxes stand 1.25 of their own widths apart: at a width of 100 they lie 125, 250 and 375
        // to the right of the panel's 0.3 mark.
        box->setPosition(panel->at(0.3f, 0.2f) + box->at(1.25f * number, 0));
        box->place(folder + "cover.png", {0.5f, 0.95f}, 2)->setTag(kLidTag);
        box->run(ActionsManager::getRepeatingRotateReverseAction(0.2f, 10));
        rewardBoxes.push_back(box);
    }
    rewardsMenu = panel->add(Menu::create(rewardBoxes), 5);
}

void RestaurantPopup::rewardButtonCallback(MenuItem& box)
{
    // Locked before the lid moves, so no second box can be opened during the 1.5 seconds it takes
    // to lift.
    rewardsMenu->setEnabled(false);
    for (MenuItem* each : rewardBoxes) {
        each->stopAllActions();
        // Stopping the shake can leave a box tilted, so each is set upright.
        each->setRotation(0);
    }
    Node* lid = box.childWithTag(kLidTag);
    lid->run(sequence(
        {moveTo(1.5f, {0.5f * box.width(), 5 * lid->height()}), [this, &box] { generateReward(box); }}));
}

void RestaurantPopup::generateReward(const MenuItem& box)
{
    Prize prize = drawPrize();
    // A mission's XP is fixed: it replaces the random draw whichever box was tapped.
    if (kind == kPopupMissionReward)
        prize = {Prize::Xp, reward.xp};
    grant(prize);
    // The claim is already stored, so its XP must not wait for the next save.
    if (kind == kPopupMissionReward && gameManager().isTutorialDone)
        gameManager().saveRunningGame();

    auto* balloons = panel->add(kSuccessFolder + "Reward/balloons.png", box.position() + box.at(0, 0.4f), 10);
    balloons->place(pictureOf(prize), {0.45f, 0.2f}, 1);
    balloons->place(makeAdjustedLabel(std::to_string(prize.amount), 25, kBlack), {0.45f, 0.1f}, 2);
    soundManager().playSfx(fmt::format("Sounds/bonus_{}.wav", 1 + randomBelow(2)));
    addFireworks(balloons, {0.5f, 0.8f});

    balloons->setScale(0.1f);
    // Growing and rising run side by side. The rise takes 1.25 seconds and the pause one more, so
    // the popup starts to close 2.25 seconds after the prize appears.
    balloons->run(scaleTo(1, 1));
    balloons->run(sequence({moveTo(1.25f, {balloons->position().x, 0.65f * panel->height()}), delay(1),
                            [this] { destroySelf(); }}));
}

} // namespace lolly
