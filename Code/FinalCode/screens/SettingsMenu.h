// The settings button and the four that fan out of it: home (on the hub, rate-the-app), camera,
// sound and music.
#pragma once

#include "screens/Widgets.h"

#include <vector>

namespace lolly {

class SettingsMenu : public Menu {
public:
    /// `hinge` is where the settings button lies.
    static SettingsMenu* create(Point hinge, MenuItem::Handler onHome, MenuItem::Handler onCamera)
    {
        return make<SettingsMenu>(hinge, std::move(onHome), std::move(onCamera));
    }
    SettingsMenu(Point hinge, MenuItem::Handler onHome, MenuItem::Handler onCamera);

    bool ccTouchBegan(const Touch& touch) override { return !isMoving && Menu::ccTouchBegan(touch); }

private:
    struct FannedButton {
        MenuItem* item;
        /// From the hinge, in the button's own widths and heights.
        Point offset;
    };

    void onMenuButtonClicked();

    MenuItem* settingsItem = nullptr;
    std::vector<FannedButton> fan;
    bool isSettingsOpen = false;
    bool isMoving = false;
};

} // namespace lolly
