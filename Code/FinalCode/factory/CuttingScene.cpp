/*
 * Lets the player cut four marked circles out of the dough, one at a time. A drag that brings the
 * cutter's hidden mark over an uncut circle switches touches off and starts a timed sequence: hop
 * to the circle, spin, mark it as cut, return home. renableCutter then either offers the cutter
 * again or, after the last circle, lets the dough fall into pieces and shows the way on.
 */
#include "factory/CuttingScene.h"

#include "core/ActionsManager.h"
#include "core/SoundManager.h"
#include "factory/BakingScene.h"
#include "factory/RollingScene.h"

namespace lolly {
namespace {

/// Fractions of the dough.
constexpr std::array<Point, 4> kCirclePlaces{{{0.22, 0.5}, {0.78, 0.5}, {0.5, 0.78}, {0.5, 0.22}}};
/// Fractions of the background.
constexpr std::array<Point, 4> kPiecePlaces{{{0.4, 0.5}, {0.6, 0.5}, {0.5, 0.7}, {0.5, 0.3}}};
constexpr Point kCutterHome{0.75, 0.2};

constexpr float kHopSeconds = 0.25;
constexpr float kSpinSeconds = 3;

} // namespace

CuttingScene::CuttingScene()
    : Screen(
          {.voiceOver = "Sounds/vo_cutter.wav", .previous = RollingScene::scene, .next = BakingScene::scene})
{
}

void CuttingScene::setContent()
{
    addBelt("6_RollingScene/belt.png", "6_RollingScene/belt_lines.png", kCenter);
    setBowlSprite();
    setSpoon();
}

void CuttingScene::setBowlSprite()
{
    mixture = background->place(flavorPicture("6_RollingScene/Mixture/{}/mixture_6.png"), {0.5, -0.5});
    mixture->run(slideTo(kCenter));
    // The order matters later: fallApart pairs circle i with the piece place of the same index, so
    // both arrays run left, right, top, bottom.
    for (const Point place : kCirclePlaces) {
        auto* circle = mixture->place("7_CuttingScene/circle.png", place);
        circle->setTag(kTagIdle);
        circle->run(ActionsManager::getRepeatingScaleAction(0.3, 1, 0.95));
        circles.push_back(circle);
    }
}

void CuttingScene::setSpoon()
{
    cutter = background->place("7_CuttingScene/cutter.png", {1.5, kCutterHome.y}, 4);
    cutter->setAnchor({0.5, 0.15});
    cutter->run(slideTo(kCutterHome));
    offer(cutter);

    cutterMark = Sprite::create("7_CuttingScene/circle.png");
    cutterMark->setVisible(false);
    // As a child of the cutter the mark follows it, and its box is measured in the cutter's space.
    cutter->add(cutterMark, {0.5f * cutter->width(), 0.55f * cutterMark->height()});
}

void CuttingScene::onDrag(Point finger)
{
    if (!isHeld(cutter))
        return;
    cutter->setPosition(finger);

    Rect blade = cutterMark->boundingBox();
    // The circles' boxes are in the dough's space, so the mark's origin goes from the cutter's
    // space through the window's to the dough's. The size is taken over as it is.
    blade.origin = mixture->toLocal(cutter->toWindow(blade.origin));
    for (auto* circle : circles) {
        if (circle->tag() == kTagIdle && circle->boundingBox().intersects(blade)) {
            cut(circle);
            // Stops at the first hit, so that a cutter lying over two circles starts a single cut.
            return;
        }
    }
}

void CuttingScene::cut(Sprite* circle)
{
    setEnableUI(false);
    // Any tag but kTagIdle keeps onDrag from choosing this circle again.
    circle->setTag(kTagDragging);
    circle->stopAllActions();
    // The steps last 0.25 + 3 + 0.25 = 3.5 seconds. The 720 degrees are two full turns, and the
    // circle changes only once they are done.
    cutter->run(sequence({moveTo(kHopSeconds, background->toLocal(mixture->toWindow(circle->position()))),
                          [this] { playRotationSound(); }, rotateBy(kSpinSeconds, 720),
                          [this, circle] { changeCircleTexture(circle); },
                          moveTo(kHopSeconds, background->at(kCutterHome.x, kCutterHome.y)),
                          [this] { renableCutter(); }}));
}

void CuttingScene::playRotationSound()
{
    playLoop("Sounds/cutter_loop.wav");
    // Falls at 2.9 seconds, just before the 3-second spin ends.
    after(kSpinSeconds - 0.1, [this] { playCutSound(); });
}

void CuttingScene::playCutSound()
{
    // The loop is stopped first because stopSfx names no sound; called after playSfx, it could
    // silence the cut as well.
    stopLoop();
    soundManager().playSfx("Sounds/cut.wav");
}

void CuttingScene::changeCircleTexture(Sprite* circle)
{
    circle->setPicture("7_CuttingScene/circle_mark.png");
    runParticals(mixture, circle->position());
    ++cutCount;
}

void CuttingScene::renableCutter()
{
    // With four circles each cut adds 25 percent, so the bar fills with the last one.
    setProgressPercentage(100.0f / circles.size());
    if (cutCount == circles.size()) {
        fallApart();
        return;
    }
    setEnableUII();
    // The grab left the cutter tagged as dragged; offering it makes it idle, so the player has to
    // press it again for the next circle.
    offer(cutter);
}

void CuttingScene::fallApart()
{
    cutter->run(moveTo(0.5, {1.5f * backgroundSize.width, cutter->position().y}));
    add(ColorLayer::create(kWhite, kOpaque), 99)->run(fadeOut(2));
    mixture->run(fadeTo(0.5, 0));
    // Pictures count from 1 and places from 0: i = 0 puts cut_1 at {0.4, 0.5}, left of the middle.
    for (int i = 0; i < std::ssize(circles); ++i) {
        circles[i]->run(fadeTo(0.5, 0));
        background->place(flavorPicture("7_CuttingScene/cut/{}/cut_{}.png", i + 1), kPiecePlaces[i]);
    }
    showNextScene();
}

} // namespace lolly
