// A title menu for the levels alone: play, more fun, and settings that fan out two switches.
// Nothing opens it; the game's hub is MainMenuScene.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

class MainMenu : public Screen<MainMenu> {
protected:
    void init() override;

private:
    void setTitle();
    void setButtons();
    static void playButtonCallback();
    void settingsButtonCallback();
    void soundsButtonCallback();
    void musicButtonCallback();

    bool isSettingsOpen = false;
    Sprite* background = nullptr;
    MenuItem* settingsItem = nullptr;
    MenuItem* soundItem = nullptr;
    MenuItem* musicItem = nullptr;
};

} // namespace lolly
