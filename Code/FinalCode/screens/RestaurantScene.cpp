/*
 * Runs a round in which candies fall from a moving gun towards hungry children. init() builds the
 * stage and then lets checkTutorial() start the lesson if it is still due. A tap releases a candy
 * at the gun's current x; on landing, checkCollision() feeds the diners it meets, and 1.5 seconds
 * later checkGameOver() decides whether play goes on. In the lesson, tutorialStep decides which
 * taps count, and the first hit leads to endLessonDrops() instead of that test.
 */
#include "screens/RestaurantScene.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/SoundManager.h"
#include "screens/CandyButton.h"
#include "screens/CandyGun.h"
#include "screens/Diner.h"
#include "screens/RestaurantPopup.h"
#include "screens/ScoreLayer.h"

#include <algorithm>

namespace lolly {
namespace {

constexpr int kPlayZ = 5;
/// The children share the width between these two fractions.
constexpr float kRowStart = 0.08f;
constexpr float kRowEnd = 0.92f;

} // namespace

void RestaurantScene::init()
{
    BaseScene::init();
    GoogleAnalyticsX::GA_sendScreenMeasurement("Restaurant Screen");
    setTouchEnabled(true);
    setBackground("RestaurantScene/background.png");
    addHudLayer(!isLesson());
    setContent();
    checkTutorial();
}

void RestaurantScene::setContent()
{
    // The gun has to exist first: outside the lesson, addGrid() ends by selecting a candy, which
    // loads it.
    createCandyGun();
    addGrid();
    populateChildren();
}

void RestaurantScene::createCandyGun()
{
    background->place("RestaurantScene/machine_rod.png", {0.5f, 0.67f}, 1);
    candyGun = background->add(CandyGun::create(gameManager().xpClass.level), kPlayZ);
    candyGun->startSweeping();
}

void RestaurantScene::addGrid()
{
    auto* candyBar = background->place("RestaurantScene/boxes_bar.png", {0.5f, 0.75f}, 2);
    candyMenu = candyBar->add(Menu::create({}), 1);
    std::vector<CandyButton*> candyButtons;
    for (Candy& candy : gameManager().candies) {
        auto* button = CandyButton::create(candy, [this](CandyButton& tapped) { candySelected(tapped); });
        // Measured in button widths: index 0 sits at 1.2, index 1 at 2.3 and index 2 at 3.4.
        const float x = button->width() * (1.2f + 1.1f * gameManager().indexOf(candy));
        candyButtons.push_back(candyMenu->add(button, {x, candyBar->center().y}));
    }
    // The lesson ignores this call, since its step is still Intro, and has no selected candy until
    // the player picks one.
    candySelected(*candyButtons.front());
}

void RestaurantScene::populateChildren()
{
    // Set before the loop, which leaves out children without demand, so the lesson's child is sure
    // to appear.
    if (isLesson())
        gameManager().children[kLessonIndex].demand = 1;
    for (Child& child : gameManager().children) {
        if (child.demand > 0)
            roundChildren.push_back(Diner::create(child));
    }

    // One more gap than children keeps both ends free. Three children give 0.84 / 4 = 0.21 and
    // stand at 0.29, 0.50 and 0.71.
    const float gap = (kRowEnd - kRowStart) / (roundChildren.size() + 1);
    float x = kRowStart;
    for (Diner* diner : roundChildren) {
        x += gap;
        background->place(diner, {x, 0}, kPlayZ);
    }
}

void RestaurantScene::candySelected(CandyButton& button)
{
    if ((isLesson() && tutorialStep != TutorialStep::PickCandy) || &button == selectedCandyButton)
        return;
    if (selectedCandyButton)
        selectedCandyButton->deselect();
    selectedCandyButton = &button;
    playClick();
    if (isLesson()) {
        // A wrong pick is neither marked as selected nor loaded, and the step stays at PickCandy,
        // so the player can try another button.
        if (gameManager().indexOf(button.candy) != kLessonIndex)
            return;
        showAimConversation();
    }
    button.select();
    candyGun->load(button.candy);
}

void RestaurantScene::ccTouchesBegan(Touches touches)
{
    if (isLesson() && tutorialStep != TutorialStep::DropCandy)
        touchLesson(touches.front());
    else
        dropCandy();
}

void RestaurantScene::dropCandy()
{
    // A candy is always selected by now: addGrid() picks one in normal play, and the lesson
    // reaches DropCandy only after the right pick.
    Candy& candy = selectedCandyButton->candy;
    if (candy.transportedCount <= 0)
        return;
    // Lesson drops cost nothing, so a miss can be repeated; endLessonDrops() empties the stock at
    // the end.
    if (!isLesson())
        --candy.transportedCount;
    selectedCandyButton->showStock();

    const float x = candyGun->position().x;
    auto* sprite = background->add(candy.getInGameImageName(), {x, 0.38f * backgroundSize.height}, kPlayZ);
    soundManager().playSfx("Sounds/candy_drop.wav");
    ++candiesInTheAir;
    sprite->run(sequence({moveTo(0.63f, {x, 0.14f * backgroundSize.height}),
                          [this, sprite, &candy] { checkCollision(*sprite, candy); }}));
}

void RestaurantScene::checkCollision(Sprite& sprite, const Candy& candy)
{
    --candiesInTheAir;
    // The tested area has its corner on the candy's centre; the mouth boxes lie off to the right to match.
    const Rect area{background->toWindow(sprite.position()), sprite.size()};
    bool hit = false;
    bool wrongChild = false;
    // The loop does not stop at the first catch. Every diner the candy touches eats it, liked or
    // not, and a single dislike is enough for the unhappy event, which is sent once per candy.
    for (Diner* diner : roundChildren) {
        if (!diner->catches(area))
            continue;
        hit = true;
        wrongChild = wrongChild || !diner->likes(candy);
        diner->eat(candy);
    }

    if (hit) {
        sprite.removeFromParent();
    } else {
        missionManager().missionListener({&candy, 1, kEventWasteCandy});
        sprite.run(sequence({moveTo(0.37f, {sprite.position().x, -sprite.height()}), removeSelf()}));
    }
    if (wrongChild)
        missionManager().missionListener({&candy, 1, kEventUnhappyKid});

    // A miss in the lesson schedules nothing, and the player simply drops again.
    if (!isLesson())
        scheduleOnce("checkGameOver", 1.5f, [this] { checkGameOver(); });
    else if (hit)
        endLessonDrops();
}

void RestaurantScene::checkGameOver()
{
    // A falling candy may yet win the round, and its landing brings the next test.
    if (candiesInTheAir > 0 || std::ranges::any_of(roundChildren, &Diner::canBeFed))
        return;

    dimBackground();
    disableTouches();
    // The round ends when nobody can be fed, and it is won if nobody is still hungry. With no
    // diners both tests pass, so the first landing brings up the success popup.
    const bool allFed = std::ranges::none_of(roundChildren, &Diner::isHungry);
    RestaurantPopup::create(allFed, kPopupRestaurantRound, [this] {
        nextBtnPressed();
    })->openOn(background, 15);
}

// The popup does not block taps on what lies behind it, so the scene switches off its own input.
// Nothing turns it on again, because closing the popup leads to the hub.
void RestaurantScene::disableTouches()
{
    setTouchEnabled(false);
    candyMenu->setEnabled(false);
    if (hudLayer->mapItem)
        hudLayer->mapItem->setEnabled(false);
}

void RestaurantScene::nextBtnPressed()
{
    fadeToHub();
}

} // namespace lolly
