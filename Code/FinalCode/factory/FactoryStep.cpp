/*
 * Gives the steps a common frame. init builds the background, asks the subclass for its content,
 * then adds bar and buttons, enables touches and plays the voice-over. Tools move between tags:
 * offer makes one idle and pulsing, and grab turns an idle one into a held one. The hand hint and
 * the looping sound are each tracked by a member, so removing or stopping them twice does no harm.
 */
#include "factory/FactoryStep.h"

#include "bridges/GoogleAnalyticsX.h"
#include "core/ActionsManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"

#include <utility>

namespace lolly {
namespace {

constexpr int kPulseAction = 1;
constexpr float kHandDrop = 70;

} // namespace

void FactoryStep::init()
{
    BaseScene::init();
    if (plan.screenName)
        GoogleAnalyticsX::GA_sendScreenMeasurement(plan.screenName);
    setBackground(plan.background);
    // Runs after setBackground, because content is placed on the background.
    setContent();
    if (plan.hasProgressBar)
        addProgressBar();
    addBaseButtons();
    setNavButtons(false);
    // Comes after setNavButtons, so that the back button follows its own rule: it shows from the
    // start except on a line's first step.
    backItem->setVisible(!plan.isFirst);
    setEnableUII();
    if (plan.voiceOver)
        soundManager().playVoiceOver(plan.voiceOver);
}

void FactoryStep::onExit()
{
    stopLoop();
    BaseScene::onExit();
}

std::string FactoryStep::flavorPicture(const std::string& path, int number)
{
    // A path with a single {} is fine, as fmt ignores the surplus number. A flavour must be
    // selected.
    return fmt::format(fmt::runtime(path), gameManager().playerState.selectedFlavor->flavorId(), number);
}

bool FactoryStep::isFirstFlavor()
{
    // Compares addresses, so selectedFlavor has to point into the game's own list and not at a
    // copy.
    return gameManager().playerState.selectedFlavor == &gameManager().flavors.front();
}

void FactoryStep::addBelt(const std::string& belt, const std::string& lines, Point place)
{
    background->place(belt, place)->place(lines, kCenter);
}

Action FactoryStep::slideTo(Point place, float seconds) const
{
    return moveTo(seconds, background->at(place.x, place.y)).eased(ease::backInOut);
}

bool FactoryStep::grab(Sprite* tool, Point finger)
{
    // A tool that is done or already held is refused as well, so a second finger cannot grab it
    // again.
    if (!tool || tool->tag() != kTagIdle || !tool->boundingBox().contains(finger))
        return false;
    tool->setTag(kTagDragging);
    tool->stopAllActions();
    return true;
}

void FactoryStep::offer(Sprite* tool)
{
    tool->setTag(kTagIdle);
    pulse(tool);
}

void FactoryStep::pulse(Sprite* tool)
{
    // The action's number tells whether a pulse is already running, so repeated offers do not
    // stack several.
    if (!tool->isRunning(kPulseAction))
        tool->run(ActionsManager::getRepeatingScaleAction(0.4, 1.1, 1), kPulseAction);
}

Sprite* FactoryStep::setHandSprite(Point point)
{
    // Keeps at most one hand on the screen.
    removeHandSprite();
    handSprite = background->add("Common/hand.png", point - Point{0, kHandDrop}, 15);
    return handSprite;
}

void FactoryStep::setBobbingHand(Point point, float height)
{
    const Point rest = setHandSprite(point)->position();
    const float top = rest.y + GameManager::getWidthAdjustedPoint(height);
    handSprite->run(ActionsManager::getRepeatingUpDownAction(rest.y, top, rest.x));
}

void FactoryStep::removeHandSprite()
{
    // The pointer is cleared along with the removal, so a later call finds null and does nothing.
    if (handSprite)
        std::exchange(handSprite, nullptr)->removeFromParent();
}

void FactoryStep::playLoop(const std::string& sound)
{
    isLoopPlaying = true;
    soundManager().playSfx(sound, true);
}

void FactoryStep::stopLoop()
{
    // Stops effects only if this step began a loop, so leaving a silent step cuts off no other
    // sound.
    if (std::exchange(isLoopPlaying, false))
        soundManager().stopSfx();
}

void FactoryStep::runParticals(Sprite* parent, Point point)
{
    parent->add(ParticleSystem::createBurst("Particles/ColoredStars.plist", 0.1), point, 14);
}

} // namespace lolly
