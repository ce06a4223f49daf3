/*
 * Shows four flavours that slide in onto their platforms, and opens the first step of the line
 * that belongs to the one tapped. The table kOffers ties each index to its places, the level it
 * needs and its first step; the same index reaches the game's flavors and candies, so these lists
 * must keep the same order. A locked flavour brings up a message that slides in from below, waits
 * and leaves again.
 */
#include "factory/FlavorSelection.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "factory/IngredientScene.h"
#include "factory/PlayBonusMessage.h"
#include "factory/SugarScene.h"

namespace lolly {
namespace {

/// Places are fractions of the background.
struct Offer {
    // Values below 0 or above 1 start the item outside the background, to the left or the right.
    float startX;
    Point place;
    float platformY;
    // The lowest level at which the flavour is open; 0 leaves it open from the start.
    int xpLevel;
    Scene* (*firstStep)();
};

/// By flavour index.
constexpr std::array<Offer, 4> kOffers{{
    {-0.3, {0.3, 0.68}, 0.525, 0, IngredientScene::scene},
    {1.7, {0.7, 0.68}, 0.525, 0, IngredientScene::scene},
    {-0.3, {0.3, 0.27}, 0.075, 3, SugarScene::scene},
    {1.7, {0.7, 0.205}, 0.075, 4, IngredientScene::scene},
}};
constexpr size_t kTutorialFlavor = 0;

} // namespace

void FlavorSelection::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Factory_Candy Selection");
    setBackground("3_FlavorSelection/background.png");
    background->place("3_FlavorSelection/title.png", {0.5, 0.87});
    setKidsSelectionOptions();
    startMusic("Sounds/bgm_selection.wav");
    soundManager().playVoiceOver("Sounds/select.wav");
    addBaseButtons();
    // The items need one second to slide in, so the tutorial's highlight comes when its flavour
    // has arrived.
    after(1, [this] { checkTutorial(); });
}

void FlavorSelection::setKidsSelectionOptions()
{
    std::vector<MenuItem*> flavorItems;
    for (size_t index = 0; index < kOffers.size(); ++index) {
        background->place("3_FlavorSelection/platform.png",
                          {kOffers[index].place.x, kOffers[index].platformY});
        flavorItems.push_back(makeFlavorItem(index));
    }
    flavorMenu = background->add(Menu::create(flavorItems), 20);
    after(0.6, [] { soundManager().playSpring(); });
}

MenuItem* FlavorSelection::makeFlavorItem(size_t index)
{
    const Offer& offer = kOffers[index];
    auto* item = MenuItem::create(fmt::format("3_FlavorSelection/flavor_{}.png", index),
                                  [this, index](MenuItem& tapped) { kidSelected(index, tapped); });
    item->setPosition(background->at(offer.startX, offer.place.y));
    item->run(moveTo(1, background->at(offer.place.x, offer.place.y)).eased(ease::backInOut));
    // Runs beside the slide, since one action changes the position and the other the scale.
    item->run(forever(sequence({scaleTo(0.75, 1.03, 0.98), scaleTo(0.75, 0.97, 1.02)})));

    GameManager& game = gameManager();
    // Worked out anew whenever the screen is built. At level 3, index 2 is open (3 < 3 is false)
    // while index 3 is still locked (3 < 4).
    game.flavors[index].isLocked = game.xpClass.level < offer.xpLevel;
    if (game.flavors[index].isLocked)
        item->place("3_FlavorSelection/lock.png", kCenter);
    return item;
}

void FlavorSelection::checkTutorial()
{
    const Point place = kOffers[kTutorialFlavor].place;
    if (!gameManager().isFactoryTutorialDone)
        showBlackLayer(background->at(place.x, place.y), true);
}

void FlavorSelection::kidSelected(size_t index, MenuItem& item)
{
    GameManager& game = gameManager();
    playClick();
    // Until the tutorial is done, other flavours only click and the selection stays unchanged.
    if (!game.isFactoryTutorialDone && index != kTutorialFlavor)
        return;

    game.playerState.selectedFlavor = &game.flavors[index];
    blinkItem(&item);
    if (game.flavors[index].isLocked) {
        showLockMessage();
        // Set after showLockMessage, which creates the message on first use. If it is already up,
        // the tap still changes its text to the level of the flavour just tapped.
        lockMessage->setText(
            fmt::format("Wait a sec...\nYou need XP Level {} to unlock.", kOffers[index].xpLevel));
        return;
    }
    GoogleAnalyticsX::GA_sendEvent("Game_Play", "Selection",
                                   "CandyName: " + game.candies[index].displayName());
    fadeToScreen(kOffers[index].firstStep());
}

void FlavorSelection::addLockPopup()
{
    lockMessage = PlayBonusMessage::create();
    lockMessage->setPlacedByAnchor(true);
    // Starts below the screen's lower edge, ready to slide up.
    add(lockMessage, {center().x, -lockMessage->boxHeight()}, 300);
}

void FlavorSelection::showLockMessage()
{
    if (!lockMessage)
        addLockPopup();
    // A tap while the message slides in or waits does not start a second sequence.
    if (isLockMessageShown)
        return;
    isLockMessageShown = true;
    // The flag stays set for 0.4 + 2 = 2.4 seconds, until hideLockMessage clears it. The height
    // comes from the box: one of 200 stops at y = 100.
    lockMessage->run(sequence({moveTo(0.4, {center().x, lockMessage->boxHeight() / 2}).eased(ease::backOut),
                               delay(2), [this] { hideLockMessage(); }}));
}

void FlavorSelection::hideLockMessage()
{
    isLockMessageShown = false;
    // The same distance below the edge as it stood above it: y = -100 for a box of 200. The
    // message is kept for the next locked tap.
    lockMessage->run(moveTo(0.4, {center().x, -lockMessage->boxHeight() / 2}).eased(ease::backIn));
}

} // namespace lolly
