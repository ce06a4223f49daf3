// The factory's door: four flavours, some locked until an XP level, each opening its line.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

class PlayBonusMessage;

class FlavorSelection : public Screen<FlavorSelection, BaseScene> {
public:
    void enableUI() { setEnableMenuItems(true); }

protected:
    void init() override;

private:
    void setKidsSelectionOptions();
    MenuItem* makeFlavorItem(size_t index);
    void setEnableMenuItems(bool isEnabled) { flavorMenu->setEnabled(isEnabled); }
    void checkTutorial();
    void kidSelected(size_t index, MenuItem& item);
    void addLockPopup();
    void showLockMessage();
    void hideLockMessage();

    Menu* flavorMenu = nullptr;
    /// Null until a locked flavour is tapped.
    PlayBonusMessage* lockMessage = nullptr;
    /// From the start of its rise to the start of its fall.
    bool isLockMessageShown = false;
};

} // namespace lolly
