// Between the hub and a level: the player chooses who carries the candies and pays its fee, or pays
// more to have them delivered without a level. Until the first win Cottie leads the way to Bite.
#pragma once

#include "levels/Creature.h"
#include "screens/BaseScene.h"

namespace lolly {

class CreatureButton;

class PuffSelectionScene : public Screen<PuffSelectionScene, BaseScene> {
public:
    /// For filling the pocket by hand. The screen has no buttons for it.
    void flavorClickedCallBack(MenuItem& button, Candy& candy);
    void resetButtonClicked(MenuItem& button);
    void resetPocketCount();
    void addSpeachBubble(MenuItem& button);
    void removeSpeachBubble();
    /// A title that the screen does not show.
    void addLogo();

protected:
    void init() override;

private:
    /// Which buttons answer: all of them, none, or the one that the tutorial points at.
    enum class Mood { Free, Talking, Bite, Start, Flavor };

    void setButtons();
    bool moodCheck(Mood code) const { return mood == Mood::Free || mood == code; }
    void checkTutorial();
    /// Cottie says a line, and then the spotlight falls on the one button that works.
    void guideTo(const std::string& line, const MenuItem& button, Mood next);

    void biteButtonClicked();
    void candyButtonClicked();
    void choose(const Creature& creature);
    void autoFillButtonClicked();
    static void getLocalDemandCopy();
    void fillPocketRecursive();
    bool autoFillRecursive();

    void startButtonClicked(MenuItem& button);
    void skipButtonClicked(MenuItem& button);
    /// Tells the player when the coins are short.
    bool checkCoins(int price);
    void disableTouches() { menu->setEnabled(false); }
    void enableTouches() { menu->setEnabled(true); }
    static void startPuff();

    Mood mood = Mood::Free;
    const Creature* chosen = &kBite;
    /// Put into the pocket during this visit.
    int pocketTotal = 0;
    Menu* menu = nullptr;
    MenuItem* startItem = nullptr;
    CreatureButton* biteItem = nullptr;
    CreatureButton* cottieItem = nullptr;
    Sprite* speechBubble = nullptr;
};

} // namespace lolly
