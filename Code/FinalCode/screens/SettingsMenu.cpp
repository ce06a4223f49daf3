/*
 * Folds four buttons behind a settings button and fans them out or back with each tap. The
 * constructor stacks them, hidden, on the hinge, and onMenuButtonClicked() flips the open flag and
 * moves them between the hinge and the offsets kept in `fan`. The sound and music buttons flip a
 * flag in the game manager, tell the sound manager, and then choose their picture from the new
 * flag.
 */
#include "screens/SettingsMenu.h"

#include "bridges/GoogleAnalyticsX.h"
#include "bridges/RateX.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "screens/TutorialPopup.h"

namespace lolly {

namespace {

constexpr float kFanSeconds = 0.2f;

const char* soundPicture()
{
    return gameManager().isSoundOn ? "BaseScene/button_sound.png" : "BaseScene/button_mute.png";
}

const char* musicPicture()
{
    return gameManager().isMusicOn ? "BaseScene/button_music.png" : "BaseScene/button_music_mute.png";
}

void onSoundButtonClicked(MenuItem& button)
{
    bool& isOn = gameManager().isSoundOn;
    isOn = !isOn;
    if (isOn)
        soundManager().ResumeAllEffects();
    else
        soundManager().PauseAllEffects();
    button.setPicture(soundPicture());
}

void onMusicButtonClicked(MenuItem& button)
{
    // A reference, so the flip lands in the game manager, where musicPicture() reads it below and
    // startMusic() reads it for later tunes.
    bool& isOn = gameManager().isMusicOn;
    isOn = !isOn;
    if (isOn)
        soundManager().resumeBackgroundMusic();
    else
        soundManager().pauseBackgroundMusic();
    button.setPicture(musicPicture());
}

void onFeedbackButtonClicked()
{
    GoogleAnalyticsX::GA_sendEvent("Networking", "Share", "Rate");
    RateX::rateApp("");
}

} // namespace

SettingsMenu::SettingsMenu(Point hinge, MenuItem::Handler onHome, MenuItem::Handler onCamera) : Menu({})
{
    auto* homeItem = MenuItem::create("BaseScene/button_home.png", std::move(onHome));
    auto* feedbackItem = MenuItem::create("BaseScene/button_feedback.png", onFeedbackButtonClicked);
    auto* musicItem = MenuItem::create(musicPicture(), onMusicButtonClicked);
    auto* soundItem = MenuItem::create(soundPicture(), onSoundButtonClicked);
    auto* cameraItem = MenuItem::create("BaseScene/button_camera.png", std::move(onCamera));
    // The hub offers feedback where other screens offer the way home. Offsets count in the
    // button's own sizes: {1.2, 0.3} on a 100 by 100 button means 120 right and 30 up from the
    // hinge.
    fan = {
        {gameManager().playerState.isMainMenuScene ? feedbackItem : homeItem, {1.2f, 0.3f}},
        {musicItem, {-0.2f, -1.3f}},
        {soundItem, {0.8f, -1.5f}},
        {cameraItem, {1.5f, -0.7f}},
    };
    for (const FannedButton& button : fan)
        add(button.item, hinge)->setVisible(false);
    settingsItem = add(makeButton("BaseScene/button_menu.png", hinge, [this] { onMenuButtonClicked(); }));
    // The settings stay within reach during a conversation.
    claimTouches(TutorialPopup::kPriority - 1);
}

void SettingsMenu::onMenuButtonClicked()
{
    isSettingsOpen = !isSettingsOpen;
    if (isSettingsOpen)
        GoogleAnalyticsX::GA_sendEvent("Engagement", "Button", "Settings");

    const Point hinge = settingsItem->position();
    // A turn may begin before the last has ended; each starts upright so that none ends askew.
    settingsItem->stopAllActions();
    settingsItem->setRotation(0);
    settingsItem->run(rotateBy(0.5f, 360));
    for (const auto& [item, offset] : fan) {
        // Needed for opening; when folding, hide() must wait until the move is over, or the
        // buttons would vanish at once.
        item->setVisible(true);
        item->run(isSettingsOpen ? moveTo(kFanSeconds, hinge + item->at(offset.x, offset.y))
                                 : sequence({moveTo(kFanSeconds, hinge), hide()}));
    }
    // Covers the 0.2 seconds the buttons travel, not the settings button's longer turn.
    isMoving = true;
    after(kFanSeconds, [this] { isMoving = false; });
}

} // namespace lolly
