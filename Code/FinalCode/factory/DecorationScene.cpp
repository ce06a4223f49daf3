/*
 * Runs a decoration screen around one current mode. A subclass registers modes and buttons after
 * init, then opens one with setMode, which marks its button and rebuilds the item list. A tap on
 * an unlocked item goes to the mode's setSelected function; a locked one first asks through a
 * dialog, with input off until it is answered. Touches drag whatever the subclass offers, and the
 * collect button books the batch before the result popup leads home.
 */
#include "factory/DecorationScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/ActionsManager.h"
#include "core/Counting.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "factory/ToppingGridLayer.h"
#include "screens/Dailog.h"
#include "screens/RestaurantPopup.h"

#include <algorithm>

namespace lolly {
namespace {

constexpr int kBatchXp = 20;
constexpr float kRightDragLimit = 0.9f;

constexpr int kListZ = 10;
/// Above the tutorial's spotlight.
constexpr int kCollectZ = 100;
constexpr int kPopupZ = 300;

} // namespace

DecorationScene::~DecorationScene()
{
    // The items belong to the game's lists and outlive this screen, so the lock has to be restored
    // here or the purchase would carry over to the next visit.
    for (Decoration* item : boughtItems)
        item->isLocked = true;
}

void DecorationScene::init()
{
    BaseScene::init();
    setBackground(layout.background);
    // Created empty; addModeButton fills it later, which is why subclasses may call that only
    // after init.
    categoryMenu = background->add(Menu::create({}));
    addCollectButton();
    addBaseButtons();
    addCoins();
    setEnableUII();
}

void DecorationScene::addCollectButton()
{
    collectMenu = background->add(Menu::create({}), kCollectZ);
    collectMenu
        ->add(makeButton("Common/collect_candy.png", background->at(kCollectPlace.x, kCollectPlace.y),
                         [this] { mapButtonClicked(); }))
        ->run(ActionsManager::getRepeatingScaleAction(0.75f, 1, 1.05f));
}

void DecorationScene::addCoins()
{
    background->place("BrambleStore/coin.png", {0.3f, 0.9f});
    coinsLabel =
        background->place(makeLabel(std::to_string(gameManager().playerState.coins), 30), {0.34f, 0.9f});
    coinsLabel->setAnchor(kLeftMiddle);
}

void DecorationScene::addModeButton(int code, const std::string& picture, Point fractions)
{
    MenuItem* button = categoryMenu->add(
        makeButton(picture, background->at(fractions.x, fractions.y), [this, code](MenuItem& tapped) {
            blinkItem(&tapped);
            setMode(code);
        }));
    button->run(ActionsManager::getRepeatingScaleAction(0.3f, 1, 1.05f));
    // Both circles lie on the button at once, and enableButton shows one of them according to the
    // mode.
    modeCircles[code] = {button->place(layout.folder + "/selected_circle.png", kCenter),
                         button->place(layout.folder + "/default_circle.png", kCenter)};
}

void DecorationScene::setMode(int code)
{
    decorationMode = code;
    enableButton();
    addGrid();
}

void DecorationScene::enableButton()
{
    for (const auto& [code, circles] : modeCircles) {
        circles.selected->setVisible(code == decorationMode);
        circles.plain->setVisible(code != decorationMode);
    }
}

void DecorationScene::addGrid()
{
    // The old list is taken away first, so that lists of two modes never lie over each other.
    if (grid)
        grid->removeFromParent();
    // Throws if the code was never passed to addMode.
    const Mode& mode = modes.at(decorationMode);
    if (!mode.voiceOver.empty())
        soundManager().playVoiceOver(mode.voiceOver);
    grid = ToppingGridLayer::create([this](Decoration& item) { itemSelectedCallBack(item); }, *mode.items);
    grid->setPlacedByAnchor(true);
    background->place(grid, layout.list, kListZ);
}

void DecorationScene::itemSelectedCallBack(Decoration& item)
{
    if (!item.isLocked) {
        decorateWith(item);
        return;
    }
    // Input stays off while the dialog is open; both of its answers switch it on again.
    disableTouches();
    Dailog::create(
        item, [this] { enableNoTouches(); }, [this, &item] { enableYesTouches(item); })
        ->showOn(this, kPopupZ);
}

void DecorationScene::enableYesTouches(Decoration& boughtItem)
{
    // Remembered so that the destructor can lock it again.
    boughtItems.push_back(&boughtItem);
    missionManager().missionListener({nullptr, boughtItem.unlockPrice, kEventCoinsMaker});
    decorateWith(boughtItem);
    // Read after the mission manager has been told of the price, so the label shows the balance as
    // it stands then.
    coinsLabel->setText(std::to_string(gameManager().playerState.coins));
    setInputEnabled(true);
    // Builds the list again, now that the purchase has been handled. It comes after input is
    // enabled, as that call still works on the old list.
    addGrid();
}

void DecorationScene::decorateWith(const Decoration& item)
{
    // The returned sprite must not be null: the stars burst at its position, in its parent's
    // space.
    const Sprite* placed = modes.at(decorationMode).setSelected(item.getInGameImageName());
    runParticles(placed->parent(), placed->position());
}

Sprite* DecorationScene::showOnly(Sprite*& sprite, const std::string& picture, Node* parent, Point fractions,
                                  int z)
{
    // Only the picture changes, so a sprite that the player has dragged stays where it is. The
    // first pick writes the new sprite back through the reference, usually into a member.
    if (sprite)
        sprite->setPicture(picture);
    else
        sprite = parent->place(picture, fractions, z);
    return sprite;
}

void DecorationScene::setInputEnabled(bool isEnabled)
{
    if (isEnabled)
        enableMenu();
    else
        disableMenu();
    // Needs a list, so setMode must have run before input is switched for the first time.
    grid->setEnableMenuItems(isEnabled);
    categoryMenu->setEnabled(isEnabled);
    collectMenu->setEnabled(isEnabled);
}

void DecorationScene::ccTouchesBegan(Touches touches)
{
    const Point point = background->toLocal(touches.front().location);
    const std::vector<Sprite*> sprites = draggables();
    // The order of draggables() decides between overlapping sprites; null entries, for kinds not
    // yet picked, are skipped.
    const auto hit = std::ranges::find_if(
        sprites, [point](const Sprite* sprite) { return sprite && sprite->boundingBox().contains(point); });
    draggedItem = hit == sprites.end() ? nullptr : *hit;
}

void DecorationScene::ccTouchesMoved(Touches touches)
{
    if (!draggedItem)
        return;
    const Point point = background->toLocal(touches.front().location);
    const float width = backgroundSize.width;
    // Only x is limited. With a width of 1000 and a dragLimit of 0.6, x stays between 600 and 900,
    // so a finger at 450 holds the sprite at 600.
    draggedItem->setPosition(
        {std::clamp(point.x, layout.dragLimit * width, kRightDragLimit * width), point.y});
}

void DecorationScene::mapButtonClicked()
{
    // The batch is credited at once, before the popup, so the reward does not depend on how the
    // popup is closed. Input goes off next, which keeps a second tap from booking it again.
    bookBatch();
    disableTouches();
    dimBackground();
    RestaurantPopup::create(true, kPopupFactoryBatch, [this] {
        onHomeButtonClicked();
    })->openOn(this, kPopupZ);
}

void DecorationScene::storeCandies()
{
    // Requires a selected flavour, since the pointer is dereferenced without a check.
    Candy& candy = gameManager().candyOf(*gameManager().playerState.selectedFlavor);
    candy.createdCount = boundedSum(candy.createdCount, Flavor::kBatchCandies);
    GoogleAnalyticsX::GA_sendEvent("Reward", "Button", "Collect_Candy_" + candy.displayName());
    missionManager().missionListener({&candy, Flavor::kBatchCandies, kEventMake});
}

void DecorationScene::payPlayer()
{
    PlayerState& player = gameManager().playerState;
    player.earn(player.selectedFlavor->batchCoins());
    gameManager().xpClass.addXp(kBatchXp);
}

} // namespace lolly
