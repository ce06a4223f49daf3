// The feeding game: the player picks a candy and taps to drop it from the sweeping gun into the mouth
// of the child who wants it. The first visit is a lesson, which RestaurantSceneLesson.cpp holds.
#pragma once

#include "screens/BaseScene.h"

#include <vector>

namespace lolly {

struct Candy;
class Diner;
class CandyButton;
class CandyGun;

class RestaurantScene : public Screen<RestaurantScene, BaseScene> {
public:
    void ccTouchesBegan(Touches touches) override;
    void nextBtnPressed() override;

protected:
    void init() override;

private:
    enum class TutorialStep { Intro = 11, PickCandy = 14, TapChild, DropCandy, Aim, Thanks };
    /// The lesson's candy and the child who wants it: Muddy Bears.
    static constexpr int kLessonIndex = 4;

    void setContent();
    void createCandyGun();
    void addGrid();
    void populateChildren();
    void candySelected(CandyButton& button);
    void dropCandy();
    void checkCollision(Sprite& sprite, const Candy& candy);
    void checkGameOver();
    void disableTouches();

    static bool isLesson();
    void checkTutorial();
    void touchLesson(const Touch& touch);
    void showAimConversation();
    void setEatingMode();
    void endLessonDrops();
    void showFinalTutorialMessage();

    TutorialStep tutorialStep = TutorialStep::Intro;
    CandyGun* candyGun = nullptr;
    Menu* candyMenu = nullptr;
    CandyButton* selectedCandyButton = nullptr;
    std::vector<Diner*> roundChildren;
    int candiesInTheAir = 0;
};

} // namespace lolly
