/*
 * Turns a drag into counted contacts between a spray can and its target. setSpray has to run
 * before any touch, since the handlers use the can and the target it stores. A press adds the mist
 * and its sound, a release takes both away, and enough contacts lead to finish.
 */
#include "factory/SprayStep.h"

#include <algorithm>
#include <utility>

namespace lolly {
namespace {

constexpr Point kBelowScreen{0.5, -1.5};
constexpr Point kNozzle{0.96, 0.7};

} // namespace

void SprayStep::setSpray(const std::string& picture, Sprite* sprayed, std::optional<Color> color)
{
    target = sprayed;
    mistColor = color;
    spray = background->place(picture, kBelowScreen, 4);
    spray->run(slideTo({0.5, 0.3}));
    offer(spray);
}

void SprayStep::onPress(Point finger)
{
    if (!grab(spray, finger))
        return;
    spray->setZOrder(6);
    sprayParticles = spray->place(ParticleSystem::create("Particles/taning_particle.plist"), kNozzle, 1);
    sprayParticles->setScale(1 / director().contentScale());
    if (mistColor)
        sprayParticles->setParticleColor(*mistColor);
    playLoop("Sounds/spray.wav");
}

void SprayStep::onDrag(Point finger)
{
    if (!isHeld(spray))
        return;
    // The height is capped at the centre, so the can stays in the lower half however high the
    // finger goes.
    spray->setPosition({finger.x, std::min(finger.y, background->center().y)});
    if (!spray->boundingBox().intersects(target->boundingBox()))
        return;

    // Each contact adds 100 / 400 = 0.25 percent. The check comes before the count, so onContact
    // sees 1 to 400 and the next touching move finishes the step.
    if (sprayContacts == kContactsNeeded) {
        finish();
        return;
    }
    setProgressPercentage(100.0f / kContactsNeeded);
    onContact(++sprayContacts);
}

void SprayStep::onRelease()
{
    if (sprayParticles)
        std::exchange(sprayParticles, nullptr)->removeFromParent();
    spray->setTag(kTagIdle);
    stopLoop();
}

void SprayStep::finish()
{
    stopLoop();
    setEnableUI(false);
    spray->run(moveTo(0.5, background->at(kBelowScreen.x, kBelowScreen.y)));
    showNextScene();
    runParticles(background, background->center());
}

} // namespace lolly
