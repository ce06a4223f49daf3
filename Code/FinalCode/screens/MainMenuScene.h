// The hub: the map from which the player goes to every activity. MainMenuLayout.cpp builds it,
// MainMenuTutorial.cpp leads the first-run tour across it, and MainMenuScene.cpp answers the player.
#pragma once

#include "screens/BaseScene.h"
#include "screens/Conversation.h"

namespace lolly {

class CandyCard;

class MainMenuScene : public Screen<MainMenuScene, BaseScene> {
public:
    void ccTouchesBegan(Touches touches) override;
    void onBackKey() override;

protected:
    void init() override;

private:
    /// What the tour lets the player tap: nothing, everything, or the one thing it points at.
    enum class Mood { Locked, Free, Restaurant, Factory, Storage, Creature, DemandBoard };

    // Fractions of the background.
    static constexpr Point kFactorySpot{0.21f, 0.52f};
    static constexpr Point kStorageSpot{0.395f, 0.62f};
    static constexpr Point kRestaurantSpot{0.81f, 0.68f};
    static constexpr Point kCreatureSpot{0.58f, 0.49f};
    static constexpr Point kDemandBoardSpot{0.805f, 0.41f};

    void setMenuButtons();
    void addResutrantStats();
    void setButtons();
    void updateResutrantStats();
    void showDemand();
    void checkForCandy();

    void checkTutorial();
    TutorialPopup* talk(Conversation::Lines lines, Speaker first, std::function<void()> onEnd);
    void pointAt(Point spot, bool fromAbove = false);
    void leadTo(Mood step, Point spot, bool fromAbove = false);
    void placeFirstOrder();
    void setDemandMood() { mood = Mood::DemandBoard; }
    void leadToFactory();
    bool moodCheck(Mood code) const;

    void startGame();
    void giveDailyBonus();
    void announceLevel();
    static void AdsDelayCallback();

    void factoryButtonCallBack();
    void storageButtonCallBack();
    void resturantButtonCallBack();
    void goToResturant();
    void puffButtonCallBack();
    void tutorialButtonCallBack();
    void leaderBoardButtonCallBack();
    void moreFunButtonCallBack();
    void dailyButtonCallBack();
    void missionButtonCallBack();
    void showStats();
    void goTo(Scene* scene);

    void disableTouches();
    void enableTouches();
    /// Switches the hub's input off, and returns the close handler that runs `onClosed` and gives the
    /// input back once no other popup is open.
    std::function<void()> yieldToPopup(std::function<void()> onClosed = {});

    Mood mood = Mood::Locked;
    bool isExitDialogShown = false;
    /// Opened through yieldToPopup() and not yet closed.
    int openPopups = 0;
    Menu* hubMenu = nullptr;
    Menu* rightBarMenu = nullptr;
    Menu* leftBarMenu = nullptr;
    CandyCard* demandBoard = nullptr;
    /// While it is visible the restaurant stays shut.
    Sprite* noCandyBoard = nullptr;
    Sprite* hintArrow = nullptr;
    Sprite* missionArrow = nullptr;
};

} // namespace lolly
