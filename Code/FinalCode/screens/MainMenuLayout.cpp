// What lies on the hub's map, and how it follows the children's demand.
#include "screens/MainMenuScene.h"

#include "core/ActionsManager.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "screens/CandyCard.h"
#include "screens/Spotlight.h"

#include <algorithm>

namespace lolly {

namespace {

const std::string kFolder = "0_MainMenuScene/";

Action spin(float secondsPerTurn)
{
    return ActionsManager::getRepeatingRotateAction(secondsPerTurn, 360);
}

// Starts hidden; bobAt() gives it a place and other code decides when it shows.
Sprite* makeHiddenArrow()
{
    auto* arrow = Sprite::create(kTutorialArrowPicture);
    arrow->setScale(0.7f);
    arrow->setRotation(kArrowDownDegrees);
    arrow->setVisible(false);
    return arrow;
}

// Can be called again for the same arrow: the old movement is stopped first, or two would pull at
// one position. An arrow 100 high sent to y = 300 swings between 300 and 280.
void bobAt(Node* arrow, Point point)
{
    arrow->stopAllActions();
    arrow->setPosition(point);
    arrow->run(ActionsManager::getRepeatingUpDownAction(point.y, point.y - 0.2f * arrow->height(), point.x));
}

/// A still picture with a turning copy on top.
void addOrnament(Node* map, const std::string& picture, Point spot)
{
    map->place(picture, spot, 12)->place(picture, kCenter)->run(spin(1.5f));
}

void addBadge(Node* button, int count)
{
    // The glow lies behind the button at -1, the badge in front at 1.
    button->place(kFolder + "glow_rotate.png", kCenter, -1)->run(spin(2.5f));
    auto* badge = button->place(kFolder + "mission_notification.png", {0.85f, 0.85f}, 1);
    const float fontSize = GameManager::getHeightAdjustedPoint(25);
    badge->place(Label::create(std::to_string(count), kFontGrobold, fontSize, {254, 9, 107}), kCenter, 1);
}

bool anyChild(bool (*test)(const Child&))
{
    return std::ranges::any_of(gameManager().children, test);
}

bool wantsCandy(const Child& child)
{
    return child.demand > 0;
}

// Looks at what has been made, not at what has reached the restaurant, and does not ask whether
// the child is hungry.
bool hasCandyInStorage(const Child& child)
{
    return child.favoriteCandy->createdCount > 0;
}

} // namespace

// Has to run before addResutrantStats() and setButtons(), which both use the mission arrow made
// here.
void MainMenuScene::setMenuButtons()
{
    auto* leftBar = Sprite::create(kFolder + "base_left.png");
    background->add(leftBar, leftBar->at(0.5f, 0.8f));
    auto* tutorialButton = makeButton(kFolder + "button_tutorial.png", leftBar->at(0.76f, 0.5f),
                                      [this] { tutorialButtonCallBack(); });
    leftBarMenu = leftBar->add(Menu::create({tutorialButton}));

    auto* rightBar = Sprite::create(kFolder + "base.png");
    background->add(rightBar, background->at(1, 0) + rightBar->at(-0.5f, 0.8f));
    const std::vector buttons{
        MenuItem::create(kFolder + "button_leaderboard.png", [this] { leaderBoardButtonCallBack(); }),
        MenuItem::create(kFolder + "button_morefun.png", [this] { moreFunButtonCallBack(); }),
        MenuItem::create(kFolder + "button_daily.png", [this] { dailyButtonCallBack(); }),
        MenuItem::create(kFolder + "button_mission.png", [this] { missionButtonCallBack(); }),
    };
    // Each button moves the position on by 1.08 of its own width before it is placed. From x = 50,
    // buttons 100 wide land at 158, 266, 374 and 482.
    Point position = rightBar->at(0.1f, 0.5f);
    for (MenuItem* button : buttons)
        button->setPosition(position += button->at(1.08f, 0));
    rightBarMenu = rightBar->add(Menu::create(buttons));

    // Relies on the mission button being last in the list above; another order would move the
    // badge and the arrow to a different button.
    MenuItem* missionButton = buttons.back();
    if (const int completed = missionManager().getCompletedMissionsCount(); completed > 0)
        addBadge(missionButton, completed);
    missionArrow = missionButton->add(makeHiddenArrow());
    bobAt(missionArrow, missionButton->at(0.45f, 1.5f));
}

void MainMenuScene::addResutrantStats()
{
    demandBoard = background->place(CandyCard::create(kFontGrobold, kWhite), kDemandBoardSpot, 1);
    showDemand();
    // With the tour done and no child wanting anything, missions are the thing to do next. This is
    // settled before setButtons(), because checkForCandy() reads the arrow's visibility.
    missionArrow->setVisible(gameManager().isTutorialDone && !anyChild(wantsCandy));
}

// Collects the four map buttons into one menu, so that disableTouches() can switch them off
// together.
void MainMenuScene::setButtons()
{
    const auto button = [this](const std::string& picture, Point spot, MenuItem::Handler handler) {
        return makeButton(kFolder + picture, background->at(spot.x, spot.y), std::move(handler));
    };
    auto* factory = button("Factory/text.png", kFactorySpot, [this] { factoryButtonCallBack(); });
    background->place(kFolder + "Factory/circle.png", {0.209f, 0.58f})->run(spin(1.5f));

    auto* storage = button("Candy/text.png", kStorageSpot, [this] { storageButtonCallBack(); });
    background->place(kFolder + "Candy/sparkle.png", {0.41f, 0.75f})
        ->run(ActionsManager::getRepeatingScaleAction(0.5f, 0, 1));

    auto* restaurant = button("Resturant/text.png", kRestaurantSpot, [this] { resturantButtonCallBack(); });
    noCandyBoard = Sprite::create(kFolder + "no_candy_board.png");
    restaurant->add(noCandyBoard, restaurant->at(-0.05f, 0) + noCandyBoard->at(0, 0.3f), 10);
    addOrnament(background, kFolder + "Resturant/static_circle.png", {0.76f, 0.75f});

    auto* creature = button("Puff/character.png", kCreatureSpot, [this] { puffButtonCallBack(); });
    creature->run(forever(jumpBy(2.5f, {}, 0.05f * backgroundSize.height, 5)));
    addOrnament(background, kFolder + "Puff/static_circle.png", {0.55f, 0.55f});

    // At 10 the menu lies under the ornaments, which addOrnament() puts at 12.
    hubMenu = background->add(Menu::create({factory, storage, restaurant, creature}), 10);
    hintArrow = background->add(makeHiddenArrow());
    // Left for last, since it needs both the board and the hint arrow.
    checkForCandy();
}

// Runs every second from the schedule in init(). Taking the flag down while reading it makes one
// new demand cause one refresh.
void MainMenuScene::updateResutrantStats()
{
    if (!std::exchange(gameManager().hasNewDemand, false))
        return;
    // Hidden before checkForCandy(), which keeps the hint arrow away while this one shows.
    missionArrow->setVisible(false);
    showDemand();
    checkForCandy();
}

// Slot i of the board belongs to child i, so there must be at least kFlavors children, in the
// order of the board's flavors.
void MainMenuScene::showDemand()
{
    for (int i = 0; i < CandyCard::kFlavors; ++i) {
        const int demand = gameManager().children.at(i).demand;
        demandBoard->setCount(i, demand);
        demandBoard->setWanted(i, demand != 0);
    }
}

// Decides whether the restaurant is open, because its button goes by the board's visibility. When
// no child can be fed, the hint arrow points to the next useful stop: the creature if some child's
// favorite has already been made, otherwise the factory.
void MainMenuScene::checkForCandy()
{
    const bool isServed = gameManager().canFeedAnyChild();
    noCandyBoard->setVisible(!isServed);
    if (isServed)
        return;
    const Point aboveCreature = background->at(0.57f, 0.68f);
    const Point aboveFactory = background->at(0.21f, 0.75f);
    bobAt(hintArrow, anyChild(hasCandyInStorage) ? aboveCreature : aboveFactory);
    // Only one of the two arrows shows at a time, and neither competes with the tour.
    hintArrow->setVisible(gameManager().isTutorialDone && !missionArrow->isVisible());
}

} // namespace lolly
