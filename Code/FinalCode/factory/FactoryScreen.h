// What the factory's steps and its decoration screens have in common.
#pragma once

#include "screens/BaseScene.h"

namespace lolly {

inline constexpr char kKitchenBackground[] = "4_IngredientScene/bg.png";
inline constexpr char kStallBackground[] = "12_SugarScene/background.png";

class FactoryScreen : public BaseScene {
protected:
    void setEnableUI(bool isEnabled) { setTouchEnabled(isEnabled); }
    void setEnableUII() { setEnableUI(true); }
    /// The work is done. Most screens stay, and wait for their next button.
    virtual void goToNextScene() { showNextScene(); }

    /// What the next and back buttons do.
    static void leaveFor(Scene* scene)
    {
        fadeToScreen(scene);
        playClick();
    }
};

} // namespace lolly
