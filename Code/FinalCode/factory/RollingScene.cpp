/*
 * Lets a roller be dragged over a sheet of dough. Each move with the finger on the dough asks for
 * the rolling sound and passes the dough to turn, while showStage swaps in the picture of the
 * given stage.
 */
#include "factory/RollingScene.h"

#include "core/SoundManager.h"
#include "factory/BeatingScene.h"
#include "factory/CuttingScene.h"

namespace lolly {
namespace {

constexpr char kDoughPicture[] = "6_RollingScene/Mixture/{}/mixture_{}.png";

} // namespace

RollingScene::RollingScene()
    : Screen(
          {.voiceOver = "Sounds/vo_roller.wav", .previous = BeatingScene::scene, .next = CuttingScene::scene},
          {.first = 1, .last = 6, .percentEach = 16.666})
{
}

void RollingScene::setContent()
{
    addBelt("6_RollingScene/belt.png", "6_RollingScene/belt_lines.png", kCenter);
    mixture = background->place(flavorPicture(kDoughPicture, 1), {0.5, -0.5});
    mixture->run(slideTo(kCenter));
    setSpoon("6_RollingScene/roller.png", {0.5, -1.5}, {0.5, 0.3});
    pulse(tool);
}

void RollingScene::handRoundAnimation()
{
    setBobbingHand(background->center(), 50);
    after(3, [this] { removeHandSprite(); });
}

void RollingScene::onDrag(Point finger)
{
    if (!isHeld(tool))
        return;
    // The roller follows the finger everywhere, but it is the finger, not the roller's outline,
    // that must be on the dough to count.
    tool->setPosition(finger);
    if (!mixture->boundingBox().contains(finger))
        return;
    playRollingSound();
    turn(mixture, mixture->position());
}

void RollingScene::playRollingSound()
{
    // Moves come far faster than the sound plays, so the flag allows one start a second: moves at
    // 0, 0.3 and 0.9 seconds give one sound.
    if (isRollingSoundPlaying)
        return;
    isRollingSoundPlaying = true;
    soundManager().playSfx("Sounds/rolling.wav");
    after(1, [this] { isRollingSoundPlaying = false; });
}

void RollingScene::showStage(int stage)
{
    mixture->setPicture(flavorPicture(kDoughPicture, stage));
}

} // namespace lolly
