/*
 * A press on the idle beater takes hold of it and starts its looping sound. Drags then move it
 * and, while its position lies in the box of the bowl's contents, turn what the bowl holds.
 * showStage replaces the loose ingredients by one mixture picture, which later drags turn instead.
 */
#include "factory/BeatingScene.h"

#include "core/GameManager.h"
#include "factory/FreezingScene.h"
#include "factory/IngredientScene.h"

namespace lolly {

BeatingScene::BeatingScene()
    : Screen({.screenName = "Factory_Mixer Screen",
              .voiceOver = "Sounds/vo_peter.wav",
              .previous = IngredientScene::scene,
              .next = FreezingScene::scene},
             {.first = 0, .last = 4, .percentEach = 20})
{
}

void BeatingScene::setContent()
{
    mixing = MixingBowl::bringIn(background);
    for (const auto& ingredient : gameManager().ingredients)
        mixing.addIngredient(ingredient);
    setSpoon("5_BeatingScene/beater.png", {1.55, 0.5}, {0.75, 0.5});
}

void BeatingScene::handRoundAnimation()
{
    const Rect box = mixing.bowl->boundingBox();
    const Point center = mixing.bowl->position();
    const Point start{mixing.bowl->width(), center.y};
    setHandSprite(start)->run(sequence(
        {moveTo(0.5, start), moveTo(0.5, {center.x, box.minY()}), moveTo(0.5, {box.minX(), center.y}),
         moveTo(0.5, {center.x, mixing.bowl->height()}), [this] { removeHandSprite(); }}));
}

void BeatingScene::onPress(Point finger)
{
    if (grab(tool, finger))
        playLoop("Sounds/beater.wav");
}

void BeatingScene::onDrag(Point finger)
{
    if (!isHeld(tool))
        return;
    moveInBound(tool, finger);
    // Until showStage has run, mixture is null and the contents node itself is turned.
    if (mixing.bowlContents->boundingBox().contains(tool->position()))
        turn(mixture ? mixture : mixing.bowlContents, mixing.bowl->position());
}

void BeatingScene::showStage(int stage)
{
    // This also removes the previous mixture, so the pointer must be set anew straight after, or
    // onDrag would turn a sprite that has left the bowl.
    mixing.bowlContents->removeAllChildren();
    mixture =
        mixing.bowlContents->place(flavorPicture("5_BeatingScene/Mixture/{}/mixture_{}.png", stage), kCenter);
}

} // namespace lolly
