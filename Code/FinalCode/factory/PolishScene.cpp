/*
 * Places the flavour's candy picture in the centre and hands it to setSpray as the target, leaving
 * the mist its own colour.
 */
#include "factory/PolishScene.h"

#include "factory/BakingScene.h"
#include "factory/ToppingScene.h"

namespace lolly {

PolishScene::PolishScene()
    : Screen(
          {.voiceOver = "Sounds/vo_spray.wav", .previous = BakingScene::scene, .next = ToppingScene::scene})
{
}

void PolishScene::setContent()
{
    auto* candy = background->place(flavorPicture("10_PolishScene/{}/candy.png"), kCenter);
    setSpray("10_PolishScene/spray.png", candy);
}

} // namespace lolly
