/*
 * Grows and coats a ring of candies on a turning base as spray lands on them. The spray step
 * reports its running number of contacts to onContact(), which sets the candies' size from it and
 * changes their picture at intervals. finish() shows the closing picture before the base step
 * ends. All the candies share one frame number, so they change together.
 */
#include "factory/BallMakingScene.h"

#include "core/ActionsManager.h"
#include "factory/FreezingScene.h"
#include "factory/ToppingScene.h"

namespace lolly {
namespace {

constexpr char kCandyPicture[] = "6_BallMakingScene/{}/frame_{}.png";
constexpr Color kCreamMist{253, 247, 169};
constexpr int kContactsPerFrame = 100;
constexpr float kBareScale = 0.5;

/// On a base that is kSlotSpan across.
constexpr std::array<Point, 10> kCandySlots{{{302, 233},
                                             {247, 101},
                                             {124, 193},
                                             {107, 375},
                                             {279, 507},
                                             {259, 364},
                                             {440, 462},
                                             {409, 322},
                                             {417, 115},
                                             {517, 227}}};
constexpr float kSlotSpan = 609;

} // namespace

BallMakingScene::BallMakingScene()
    : Screen({.screenName = "Factory_Spray Screen",
              .voiceOver = "Sounds/vo_spray.wav",
              .previous = FreezingScene::scene,
              .next = ToppingScene::scene})
{
}

void BallMakingScene::setContent()
{
    auto* spinnerBase = background->place("6_BallMakingScene/base.png", kCenter);
    spinnerBase->run(ActionsManager::getRepeatingRotateAction(3, 360));
    auto* rings = spinnerBase->place("6_BallMakingScene/rings.png", kCenter);
    rings->run(ActionsManager::getRepeatingScaleAction(3, 0.7, 1));
    background->place("6_BallMakingScene/spinner_top.png", kCenter, 1);
    setCandies(spinnerBase);

    // The first flavor has a white spray with its own mist colour; the others use the chocolate
    // spray and setSpray()'s default.
    if (isFirstFlavor())
        setSpray("6_BallMakingScene/spray_white.png", spinnerBase, kCreamMist);
    else
        setSpray("6_BallMakingScene/spray_chocolate.png", spinnerBase);
}

void BallMakingScene::setCandies(Sprite* spinnerBase)
{
    for (const Point slot : kCandySlots) {
        // Dividing by the span turns a slot into fractions of the base: {302, 233} becomes about
        // {0.496, 0.383}.
        auto* candy = spinnerBase->place(flavorPicture(kCandyPicture, frameNumber), slot / kSlotSpan);
        candy->setScale(kBareScale);
        candy->run(forever(rotateBy(1, -110)));
        // Kept so that onContact() and showNextFrame() can reach every candy later.
        candies.push_back(candy);
    }
}

void BallMakingScene::onContact(int contacts)
{
    // The scale runs from 0.5 with no contacts to 1 at kContactsNeeded, and is 0.75 halfway. The
    // float factor comes first, so the division is not done in whole numbers.
    for (auto* candy : candies)
        candy->setScale(kBareScale + (1 - kBareScale) * contacts / kContactsNeeded);
    // The last picture is kept for the end of the step.
    if (contacts % kContactsPerFrame == 0 && contacts < kContactsNeeded)
        showNextFrame();
}

void BallMakingScene::finish()
{
    showNextFrame();
    SprayStep::finish();
}

void BallMakingScene::showNextFrame()
{
    // The increment inside this log call is what advances the frame. Without the line, the candies
    // would be given the same picture again. The empty text is padded to 74 asterisks.
    logLine("{:*<74}Frame Number {}", "", ++frameNumber);
    for (auto* candy : candies)
        candy->setPicture(flavorPicture(kCandyPicture, frameNumber));
}

} // namespace lolly
