/*
 * Puts the flavour's tray in a small fridge, with a fog picture over it that starts out
 * transparent. Switching the fridge on fades that fog to opaque over kRunSeconds, so setContent
 * has to have set the fog pointer by then.
 */
#include "factory/FreezingScene.h"

#include "factory/BallMakingScene.h"
#include "factory/BeatingScene.h"

namespace lolly {

FreezingScene::FreezingScene()
    : Screen({.screenName = "Factory_Cooling Screen",
              .voiceOver = "Sounds/vo_fridge.wav",
              .previous = BeatingScene::scene,
              .next = BallMakingScene::scene},
             "Sounds/fridge_loop.wav")
{
}

void FreezingScene::setContent()
{
    auto* fridge = addAppliance("9_FreezingScene/small_fridge.png", {0.5, 0.57}, {0.5, 0.19});
    fridge->setScale(0.9);
    fridge->place(flavorPicture("9_FreezingScene/{}/tray.png"), {0.495, 0.6});
    fog = fridge->place("9_FreezingScene/small_fog.png", {0.495, 0.56}, 5);
    fog->setOpacity(0);
    setBobbingHand(background->at(0.55, 0.18), 30);
}

} // namespace lolly
