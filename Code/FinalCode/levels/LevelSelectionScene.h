// A level picker: pages of eight numbered circles, and a popup for the difficulty. Only MainMenu leads
// here; in play the creature selection picks the level.
#pragma once

#include "core/LevelInfo.h"
#include "screens/Widgets.h"

namespace engine {
class ScrollView;
}

namespace lolly {

class LevelSelectionScene : public Screen<LevelSelectionScene> {
protected:
    void init() override;

private:
    void setScrollview();
    void populateScrollview(Size page);
    MenuItem* makeLevelItem(int index);
    void addScrollButtons();
    void leftButtonCallback() { turnPage(-1); }
    void rightButtonCallback() { turnPage(1); }
    void turnPage(int step);
    void showArrows();
    void menuItemSelection(LevelInfo& level);
    void showDifficultyPopup();
    void difficultyCrossCallback();
    void chooseDifficulty(Difficulty difficulty);
    void enableMenus(bool isEnabled);
    static void startLevel();

    int currentPage = 0;
    ScrollView* scrollView = nullptr;
    Menu* levelsMenu = nullptr;
    Menu* pageButtonsMenu = nullptr;
    MenuItem* previousPageItem = nullptr;
    MenuItem* nextPageItem = nullptr;
    Sprite* difficultyPopup = nullptr;
    Menu* difficultyMenu = nullptr;
};

} // namespace lolly
