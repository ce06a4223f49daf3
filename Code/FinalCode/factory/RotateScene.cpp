/*
 * Leads a stick round a spinning machine while floss grows on it. onPress latches the stick, and
 * each later drag both moves it through followRing and enlarges the floss, whose scale doubles as
 * the progress counter. At full size showNextScene is called, but the stick can still be moved.
 * The floss and the bowl take the tint of the sugar stored in playerState, so that has to be
 * chosen first.
 */
#include "factory/RotateScene.h"

#include "core/GameManager.h"
#include "factory/CottonTint.h"
#include "factory/CottonToppingScene.h"
#include "factory/SugarScene.h"

namespace lolly {
namespace {

constexpr double kGrowthPerMove = 0.01;
constexpr double kFullCotton = 0.75;

// A Rect starts at its lower corner, so half the size is taken off: a centre of {100, 100} and a
// size of {40, 20} give an origin of {80, 90}.
Rect centeredOn(Point center, Size size)
{
    return {center - size.center(), size};
}

} // namespace

RotateScene::RotateScene()
    : Screen({.screenName = "Cotton_Making Screen",
              .background = kStallBackground,
              .hasProgressBar = false,
              .previous = SugarScene::scene,
              .next = CottonToppingScene::scene})
{
}

void RotateScene::setContent()
{
    const Color cottonColor = kCottonTintColors[gameManager().playerState.selectedSugar];
    addBelt("13_RotateScene/belt.png", "13_RotateScene/lines.png", kCenter);
    addMachine(cottonColor);
    addRotateHandle(cottonColor);
}

void RotateScene::addMachine(Color cottonColor)
{
    auto* machine = background->place("13_RotateScene/machine.png", kCenter);
    machine->run(forever(rotateBy(0.4, 90)));
    outerZone = centeredOn(machine->position(), machine->size() * 0.8);
    // The inner zone is a share of the outer one, so it spans 0.8 * 0.34 = 0.272 of the machine's
    // size.
    innerZone = centeredOn(machine->position(), outerZone.size * 0.34);

    auto* bowl = machine->place("13_RotateScene/white.png", kCenter);
    bowl->setColor(cottonColor);
    bowl->place("13_RotateScene/alpha.png", kCenter);
}

void RotateScene::addRotateHandle(Color cottonColor)
{
    rotateHandle = background->place("13_RotateScene/rotate_handle.png", {1.5, 0.3}, 1);
    rotateHandle->setAnchor({0.2, 0.8});
    rotateHandle->run(slideTo({0.5, 0.3}, 1.5));

    // As a child of the stick the floss travels with it, and it spins against the machine's
    // direction.
    cottonCandy = rotateHandle->place("13_RotateScene/alpha_large.png", {0, 1}, -1);
    cottonCandy->setColor(cottonColor);
    cottonCandy->setScale(0);
    cottonCandy->run(forever(rotateBy(0.4, -90)));
    // A tint can only darken, so the threads that make it look like floss lie on top, untinted.
    cottonCandy->place("13_RotateScene/floss_sheen.png", kCenter);
}

void RotateScene::onPress(Point finger)
{
    if (rotateHandle->boundingBox().contains(finger))
        isHandleTouched = true;
}

void RotateScene::onDrag(Point finger)
{
    if (!isHandleTouched)
        return;
    followRing(finger);
    // Growth counts moves, not distance, even when followRing leaves the stick where it is. About
    // 75 moves lead from 0 to 0.75, and the visibility check keeps later ones from calling
    // showNextScene again.
    if (cottonCandy->scale() < kFullCotton)
        cottonCandy->setScale(static_cast<float>(cottonCandy->scale() + kGrowthPerMove));
    else if (!nextItem->isVisible())
        showNextScene();
}

void RotateScene::followRing(Point finger)
{
    if (innerZone.contains(finger))
        return;
    // Each axis on its own, so that the stick slides along the rim when the finger strays outside.
    Point position = rotateHandle->position();
    // With an outer zone from 100 to 500 on both axes, a finger at {600, 300} leaves x alone and
    // sets y to 300.
    if (outerZone.minX() < finger.x && finger.x < outerZone.maxX())
        position.x = finger.x;
    if (outerZone.minY() < finger.y && finger.y < outerZone.maxY())
        position.y = finger.y;
    rotateHandle->setPosition(position);
}

} // namespace lolly
