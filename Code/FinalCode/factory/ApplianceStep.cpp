/*
 * Sets up an appliance with its button and runs it from one press to the next scene. The press
 * starts the hum, the subclass's animation and the progress bar together; a timer of the same
 * length ends them.
 */
#include "factory/ApplianceStep.h"

#include "core/SoundManager.h"

namespace lolly {

Sprite* ApplianceStep::addAppliance(const std::string& picture, Point place, Point buttonPlace)
{
    background->place("8_BakingScene/shelf.png", {0.5, 0.15});
    appliance = background->place(picture, place);
    button = appliance->place("8_BakingScene/button_off.png", buttonPlace);
    return appliance;
}

void ApplianceStep::onPress(Point finger)
{
    // The button's box is in the appliance's coordinates, so the finger is converted from the
    // background through the window.
    if (!button->boundingBox().contains(appliance->toLocal(background->toWindow(finger))))
        return;

    soundManager().playOvenStart();
    playLoop(hum);
    removeHandSprite();
    setEnableUI(false);
    button->setPicture("8_BakingScene/button_on.png");
    onSwitchedOn();
    runProgressBar(kRunSeconds, 0, 100);
    after(kRunSeconds, [this] {
        // Virtual, so a subclass can add a closing sound before the scene changes.
        stopSounds();
        goToNextScene();
    });
}

void ApplianceStep::goToNextScene()
{
    showNextScene();
    runParticles(background, appliance->position());
}

} // namespace lolly
