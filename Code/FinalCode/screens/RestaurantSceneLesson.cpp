// The restaurant's lesson: meet the child, pick the candy, drop it, and be thanked.
#include "screens/RestaurantScene.h"

#include "core/GameManager.h"
#include "screens/CandyButton.h"
#include "screens/Conversation.h"

namespace lolly {
namespace {

const Conversation::Lines introConversation{"This looks like fun!\nThat kid wants Muddy Bears..."};
const Conversation::Lines aimConversation{
    "Aim for the Kid & Tap to Drop the candy.\nIf you miss, it will be wasted."};
const Conversation::Lines finalConversation{"Yummy! I just love Muddy Bears.\nThank You!",
                                            "Good Job! That was Awesome!\n Let's head back to the Map."};

/// The first visit after the lesson is the last stop of the first-run tour.
void endTour(GameManager& game)
{
    // Placing the first order ends the tutorial, but there is no order when the demand is full.
    game.generateRemainingCandies(true);
    if (!game.isTutorialDone)
        game.finishTutorial();
}

} // namespace

bool RestaurantScene::isLesson()
{
    return !gameManager().isRestaurantTutorialDone;
}

void RestaurantScene::checkTutorial()
{
    if (isLesson()) {
        Conversation::start(*this, introConversation, Speaker::Child, [this] {
            showBlackLayer(background->at(0.5f, 0.1f), false);
            tutorialStep = TutorialStep::TapChild;
        });
    } else if (!gameManager().isTutorialDone) {
        endTour(gameManager());
    }
}

void RestaurantScene::touchLesson(const Touch& touch)
{
    if (tutorialStep != TutorialStep::TapChild || !isInSpotlight(background->toLocal(touch.location)))
        return;
    playClick();
    showBlackLayer(background->at(0.715f, 0.75f), false);
    tutorialStep = TutorialStep::PickCandy;
}

void RestaurantScene::showAimConversation()
{
    removeBlackLayer();
    tutorialStep = TutorialStep::Aim;
    Conversation::start(*this, aimConversation, Speaker::Cottie,
                        [this] { after(0.5f, [this] { setEatingMode(); }); });
}

void RestaurantScene::setEatingMode()
{
    tutorialStep = TutorialStep::DropCandy;
}

void RestaurantScene::endLessonDrops()
{
    // Candies that were already falling land after the first.
    if (std::exchange(tutorialStep, TutorialStep::Thanks) == TutorialStep::Thanks)
        return;
    selectedCandyButton->candy.transportedCount = 0;
    selectedCandyButton->showStock();
    setTouchEnabled(false);
    after(3, [this] { showFinalTutorialMessage(); });
}

void RestaurantScene::showFinalTutorialMessage()
{
    auto* bubble = Conversation::start(*this, finalConversation, Speaker::Child, [this] {
        gameManager().isRestaurantTutorialDone = true;
        onHomeButtonClicked();
    });
    bubble->changeKidImage();
}

} // namespace lolly
