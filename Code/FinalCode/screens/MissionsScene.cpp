/*
 * Lists the active missions as rows that offer either a claim button or a way to the place where
 * the mission is played. The scene is built once, in the order cross button, scroll view, rows,
 * and is not updated afterwards: a claim pays out, puts a new mission in the category and, when
 * the reward popup closes, loads the whole scene afresh.
 */
#include "screens/MissionsScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/Payments.h"
#include "factory/FlavorSelection.h"
#include "levels/PuffSelectionScene.h"
#include "screens/CandyStorageScene.h"
#include "screens/MainMenuScene.h"
#include "screens/RestaurantPopup.h"
#include "screens/RestaurantScene.h"
#include "widgets/ScrollView.h"

#include <algorithm>
#include <map>

namespace lolly {
namespace {

constexpr auto kSource = "Code/FinalCode/MissionsScene";
constexpr auto kBarPicture = "MissionsScene/Text_bar.png";
/// In bar heights.
constexpr float kRowPitch = 1.05f;
// Slightly more than the pitch, which leaves a margin at both ends of the list.
constexpr float kRoomPerRow = 1.1f;
constexpr std::size_t kRowsInView = 3;
/// Where a bar has its button and the count of what is left, as a fraction of its width.
constexpr float kButtonColumn = 0.88f;

// goButtonCallback() stores these values as integers in sceneNumber, so a new order would change
// the numbers it writes.
enum class Destination { Hub, Factory, Teleport, Restaurant, Storage };

Destination destinationOf(const std::string& eventName)
{
    using enum Destination;
    // Built on the first call and then kept. An event without an entry leads to the hub.
    static const std::map<std::string, Destination> destinations{
        {kEventMake, Factory},          {kEventCoinsMaker, Factory},    {kEventDeliver, Teleport},
        {kEventCollectCoins, Teleport}, {kEventUsePortal, Teleport},    {kEventFeed, Restaurant},
        {kEventUnhappyKid, Restaurant}, {kEventWasteCandy, Restaurant}, {kEventCoinsStorage, Storage}};
    const auto found = destinations.find(eventName);
    return found == destinations.end() ? Hub : found->second;
}

Scene* sceneOf(Destination destination)
{
    if (destination == Destination::Factory)
        return FlavorSelection::scene();
    if (destination == Destination::Teleport)
        return PuffSelectionScene::scene();
    if (destination == Destination::Storage)
        return CandyStorageScene::scene();
    // With no child to feed, a restaurant mission leads to the hub instead.
    if (destination == Destination::Restaurant && gameManager().canFeedAnyChild())
        return RestaurantScene::scene();
    return MainMenuScene::scene();
}

void grantCoinsAndCandies(const Reward& reward)
{
    earnCoins(reward.coins);
    logLine("Reward Coins:{}", reward.coins);
    logLine("Reward XP Count:{}", reward.xp);
    // The reward must carry a candy even when its count is zero, as the pointer is followed
    // regardless.
    reward.candy->createdCount += reward.candyCount;
    logLine("Reward Candies Count:{}", reward.candyCount);
}

} // namespace

void MissionsScene::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Mission Screen");
    setBackground("MissionsScene/bg.png");
    setContent();
}

void MissionsScene::setContent()
{
    crossMenu = addCrossButton("1_CandyStorageScene", [this] { crossButtonClicked(); });
    setScrollView();
    populateScrollView();
}

void MissionsScene::setScrollView()
{
    if (!background) {
        showAssertError(kSource, __func__, 122);
        return;
    }
    const Size panel{0.8f * backgroundSize.width, 0.7f * backgroundSize.height};
    scrollView = ScrollView::create(panel, ScrollView::Direction::Vertical);
    // Taking off half the panel centers the view on the spot. On a background of 1000 by 1000 the
    // panel is 800 by 700, and its corner lands at (500 - 400, 400 - 350) = (100, 50).
    background->add(scrollView, background->at(0.5f, 0.4f) - panel.center());
}

void MissionsScene::populateScrollView()
{
    if (!scrollView) {
        showAssertError(kSource, __func__, 146);
        return;
    }
    const std::vector<UITO> rows = missionManager().getCurrentActiveMissions();
    // This sprite is made just to measure the bar, since the list's height is needed before any
    // row exists.
    const float barHeight = Sprite::create(kBarPicture)->height();
    Node* list = scrollView->content();
    list->setSize({scrollView->width(), rows.size() * kRoomPerRow * barHeight});
    // Lies above the bars, which addRow() puts at 1.
    rowMenu = list->add(Menu::create({}), 2);

    // The rows lie in the middle of the room that they are given.
    Point position = list->center() + Point{0, (rows.size() - 1) * kRowPitch * barHeight / 2};
    // Five bars of height 100 get a list 550 high with its middle at 275. The first row sits at
    // 275 + 4 * 105 / 2 = 485 and the last at 65, which leaves 15 free beyond each outer bar.
    bool hasClaimOutOfView = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        addRow(rows[i], position);
        position.y -= kRowPitch * barHeight;
        hasClaimOutOfView = hasClaimOutOfView || (i >= kRowsInView && rows[i].mission->isAchieved);
    }

    // Opens at the head of the list. If a mission from the fourth row on can be claimed, the list
    // then glides to its end within a second, to bring that button to the player's notice.
    scrollView->setOffset({0, scrollView->minOffset().y});
    if (hasClaimOutOfView)
        scrollView->glideTo(1, {0, 0});
}

void MissionsScene::addRow(const UITO& row, Point position)
{
    auto* bar = scrollView->content()->add(kBarPicture, position, 1);
    bar->place(makeAdjustedLabel(row.mission->getUIString(), 30), kCenter);
    auto* icon = Sprite::create(row.catagory->getCatagoryImageName());
    bar->add(icon, icon->at(0.6f, 0.58f), 1);

    // The buttons belong to the shared menu, not to the bar, so their places are worked out from
    // the bar's corner in the list. The callbacks copy the row, because the vector it came from is
    // gone by the time of a tap.
    const Point corner = bar->boundingBox().origin;
    if (row.mission->isAchieved) {
        rowMenu->add(makeButton("MissionsScene/claim_button.png", corner + bar->at(kButtonColumn, 0.5f),
                                [this, row] { claimButtonCallback(row); }));
    } else {
        bar->place(makeAdjustedLabel(row.mission->getRemainingUIString(), 30), {kButtonColumn, 0.35f});
        rowMenu->add(makeButton("MissionsScene/go_now_button.png", corner + bar->at(kButtonColumn, 0.71f),
                                [this, row] { goButtonCallback(row); }));
    }
}

// Switches input off first, so that a second tap cannot claim the same mission again. Nothing here
// switches it back on; the reloaded scene brings fresh menus.
void MissionsScene::claimButtonCallback(const UITO& row)
{
    disableTouches();
    playClick();
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Claimed", row.catagory->iconName);
    // Throws if the manager returns no reward, so only achieved missions may get this button.
    const Reward reward = missionManager().claimMission(row).value();
    grantCoinsAndCandies(reward);
    RestaurantPopup::create(true, kPopupMissionReward, reward, [this] {
        recallMissionScene();
    })->openOn(this, 300);

    // Follows the claim, which still needs the old mission, and precedes the saving, so that the
    // stored state includes the new one.
    missionManager().assignNewMission(*row.catagory);
    GoogleAnalyticsX::GA_sendEvent("Engagement", "Selection", row.catagory->iconName);
    // The claim and its reward are stored together, so that a killed game cannot keep one without the other.
    if (gameManager().isTutorialDone)
        gameManager().saveRunningGame();
    else
        missionManager().saveData();
}

void MissionsScene::goButtonCallback(const UITO& row)
{
    playClick();
    logLine("TYPE NAME: {}", row.mission->typeName);
    logLine("SCENE NUMBER: {}", row.catagory->sceneNumber);
    const Destination destination = destinationOf(row.mission->typeName);
    // Records the choice in the category before the scene is left. The number follows the event's
    // name even where sceneOf() falls back to the hub.
    row.catagory->sceneNumber = static_cast<int>(destination);
    fadeToScreen(sceneOf(destination));
}

void MissionsScene::crossButtonClicked()
{
    playClick();
    fadeToHub();
}

// Runs when the reward popup closes, and shows the newly assigned mission by building all rows
// again.
void MissionsScene::recallMissionScene()
{
    fadeToScreen(MissionsScene::scene());
}

void MissionsScene::disableTouches()
{
    scrollView->setDraggable(false);
    crossMenu->setEnabled(false);
    rowMenu->setEnabled(false);
}

} // namespace lolly
