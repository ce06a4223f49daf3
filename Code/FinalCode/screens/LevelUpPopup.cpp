/*
 * Starts the bar's filling and the star's ride with the same pause and duration, so that they move
 * together, while the first fireworks and the sound come at once.
 */
#include "screens/LevelUpPopup.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"

namespace lolly {

namespace {

const std::string kFolder = "0_MainMenuScene/LevelPopup/";
constexpr float kPauseSeconds = 1;
constexpr float kRideSeconds = 0.75f;

} // namespace

LevelUpPopup::LevelUpPopup(Handler onClose) : Popup(kFolder + "background.png", std::move(onClose))
{
    auto* bar = panel->place(kFolder + "base_bar.png", {0.45f, 0.35f}, 1);
    auto* fill = ProgressTimer::create(kFolder + "filled_bar.png", ProgressTimer::Fill::FromLeft);
    bar->place(fill, kCenter, 1)->after(kPauseSeconds, progressTo(kRideSeconds, 99.9f));

    auto* star = bar->place(kFolder + "star.png", kLeftMiddle, 2);
    // The level is read here, so it must have been raised before the popup is created.
    const std::string level = std::to_string(gameManager().xpClass.level);
    star->place(Label::create(level, kFontGrobold, 2 * GameManager::getHeightAdjustedPoint(45)),
                {0.5f, 0.45f}, 2);
    const auto arrive = [this, star] {
        setTouchEnabled(true);
        addFireworks(star);
    };
    // Touches are switched on after 1 + 0.75 = 1.75 seconds, when the ride is over.
    star->after(kPauseSeconds, sequence({moveTo(kRideSeconds, bar->at(1, 0.5f)), arrive}));

    addFireworks(panel);
    soundManager().playSfx("Sounds/award_popup_open.wav");
}

} // namespace lolly
