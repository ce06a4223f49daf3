#include "factory/TurningStep.h"

namespace lolly {
namespace {

constexpr int kDegreesPerMove = 10;
constexpr int kDegreesPerStage = 800;

} // namespace

void TurningStep::setSpoon(const std::string& picture, Point from, Point to)
{
    tool = background->place(picture, from, 4);
    tool->setTag(kTagIdle);
    tool->run(sequence({slideTo(to), [this] { handRoundAnimation(); }}));
}

void TurningStep::onRelease()
{
    stopLoop();
    if (tool)
        offer(tool);
}

void TurningStep::turn(Sprite* turned, Point center)
{
    turned->setRotation(turnedDegrees);
    turnedDegrees += kDegreesPerMove;
    if (turnedDegrees % kDegreesPerStage != 0)
        return;

    setProgressPercentage(stages.percentEach);
    if (mixtureStage < stages.last)
        showStage(++mixtureStage);
    else
        finish(center);
}

void TurningStep::finish(Point center)
{
    stopLoop();
    setEnableUI(false);
    runParticals(background, center);
    tool->setTag(kTagDone);
    tool->run(sequence({slideTo({1.55, 0.5}), [this] { removeSpoon(); }}));
    showNextScene();
}

void TurningStep::removeSpoon()
{
    tool->removeFromParent();
    tool = nullptr;
}

} // namespace lolly
