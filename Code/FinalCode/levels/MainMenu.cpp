/*
 * Draws a title screen whose play button leads to the level picker and whose settings button fans
 * out the sound and music switches. Both switches start folded up at the settings button's place,
 * and isSettingsOpen decides which way they move. Each one flips its flag in the game manager,
 * swaps its picture and sets the matching volume.
 */
#include "levels/MainMenu.h"

#include "audio/Audio.h"
#include "levels/Clicking.h"
#include "levels/LevelSelectionScene.h"
#include "screens/Navigation.h"

namespace lolly {
namespace {

std::string switchPicture(const char* name, bool isOn)
{
    return fmt::format("MainMenu/{}_{}.png", name, isOn ? "on" : "off");
}

/// Returns the volume that goes with the new setting.
float flip(bool& isOn, MenuItem& button, const char* name)
{
    isOn = !isOn;
    button.setPicture(switchPicture(name, isOn));
    return isOn ? 1 : 0;
}

MenuItem* bouncing(MenuItem* button, float squashSeconds, float stretchSeconds)
{
    button->run(
        forever(sequence({scaleTo(squashSeconds, 0.8f, 0.85f), scaleTo(stretchSeconds, 0.9f, 0.8f)})));
    return button;
}

// Matches the state in which settingsButtonCallback leaves a closed switch, so the first opening
// runs like any later one.
MenuItem* folded(MenuItem* button)
{
    button->setScale(0);
    button->setVisible(false);
    return button;
}

} // namespace

void MainMenu::init()
{
    background = place("MainMenu/bg.png", kCenter, 1);
    background->place("Layers/spikes.png", {0.5f, 0}, 10)->setAnchor({0.5f, 0});
    setTitle();
    setButtons();
}

void MainMenu::setTitle()
{
    Sprite* title = Sprite::create("MainMenu/title.png");
    // Starts half the title's height above the top edge, so that it drops in from out of sight.
    background->add(title, background->at(0.5f, 1) + title->at(0, 0.5f));
    title->run(sequence({moveTo(1, background->at(0.5f, 0.6f)).eased(ease::sineIn),
                         scaleTo(0.6f, 1.1f, 0.85f).eased(ease::elasticOut()), scaleTo(0.4f, 1)}));
}

void MainMenu::setButtons()
{
    auto* playItem =
        makeButton("MainMenu/play_button.png", background->at(0.5f, 0.25f), clicking(playButtonCallback));
    auto* morefunItem =
        makeButton("MainMenu/morefun_button.png", background->at(0.75f, 0.25f), clicking([] {}));
    const Point home = background->at(0.25f, 0.25f);
    settingsItem =
        makeButton("MainMenu/setting_button.png", home, clicking([this] { settingsButtonCallback(); }));
    soundItem = makeButton(switchPicture("sound", gameManager().isSoundOn), home,
                           clicking([this] { soundsButtonCallback(); }));
    musicItem = makeButton(switchPicture("music", gameManager().isMusicOn), home,
                           clicking([this] { musicButtonCallback(); }));
    background->add(
        Menu::create({bouncing(playItem, 0.6f, 0.4f), bouncing(morefunItem, 0.7f, 0.4f), folded(soundItem),
                      folded(musicItem), bouncing(settingsItem, 0.35f, 0.65f)}),
        11);
}

void MainMenu::playButtonCallback()
{
    fadeToScreen(LevelSelectionScene::scene());
}

void MainMenu::settingsButtonCallback()
{
    isSettingsOpen = !isSettingsOpen;
    // Bouncing changes only the button's scale, so its position is a steady home for the switches.
    const Point home = settingsItem->position();
    for (const auto& [item, heights] : {std::pair{soundItem, 1.15f}, {musicItem, 2.3f}}) {
        // A quick second tap must end the move still under way, or two moves would pull the switch
        // in opposite directions.
        item->stopAllActions();
        // Showing comes before the opening move and hiding after the closing one, so the slide is
        // seen both ways.
        if (isSettingsOpen)
            item->run(
                sequence({show(), together({moveTo(0.5f, home + item->at(0, heights)), scaleTo(0.5f, 1)})}));
        else
            item->run(sequence({together({moveTo(0.5f, home), scaleTo(0.5f, 0)}), hide()}));
    }
}

void MainMenu::soundsButtonCallback()
{
    audio().setEffectsVolume(flip(gameManager().isSoundOn, *soundItem, "sound"));
}

void MainMenu::musicButtonCallback()
{
    audio().setMusicVolume(flip(gameManager().isMusicOn, *musicItem, "music"));
}

} // namespace lolly
