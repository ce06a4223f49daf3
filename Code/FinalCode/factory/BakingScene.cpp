/*
 * Shows candies baking by fading a baked picture in while the unbaked one fades out. The base step
 * handles the press and the timing, and calls back here when the oven starts and when its sounds
 * must end.
 */
#include "factory/BakingScene.h"

#include "core/SoundManager.h"
#include "factory/CuttingScene.h"
#include "factory/FreezingScene.h"

namespace lolly {

BakingScene::BakingScene()
    : Screen(
          {.voiceOver = "Sounds/vo_oven.wav", .previous = CuttingScene::scene, .next = FreezingScene::scene},
          "Sounds/oven_loop.wav")
{
}

void BakingScene::setContent()
{
    auto* oven = addAppliance("8_BakingScene/oven.png", kCenter, {0.5, 0.22});
    rod = oven->place("8_BakingScene/rod.png", {0.495, 0.74});
    rod->setVisible(false);
    oven->place("8_BakingScene/tray.png", {0.495, 0.557});
    unbakedCandy = oven->place(flavorPicture("8_BakingScene/{}/unbaked.png"), {0.5, 0.59});
    bakedCandy = oven->place(flavorPicture("8_BakingScene/{}/baked.png"), {0.5, 0.62});
    // Starts fully transparent, so only the unbaked candies show until the switch.
    bakedCandy->setOpacity(0);
    setBobbingHand(background->at(0.55, 0.2), 30);
}

void BakingScene::onSwitchedOn()
{
    rod->setVisible(true);
    // Both fades last as long as the appliance runs, so they end as the step moves on.
    bakedCandy->run(fadeTo(kRunSeconds, kOpaque));
    unbakedCandy->run(fadeTo(kRunSeconds, 0));
}

void BakingScene::stopSounds()
{
    // This override replaces the base version, so it has to stop the hum itself.
    stopLoop();
    soundManager().playSfx("Sounds/oven_end.wav");
}

} // namespace lolly
