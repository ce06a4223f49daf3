/*
 * Slides a panel in from above when it enters the scene, and out again before it removes itself.
 */
#include "bridges/SlidingPanel.h"

namespace lolly {

SlidingPanel::SlidingPanel(const std::string& picture, float seconds, float drop)
    : background(place(picture, kCenter)),
      menu(background->add(Menu::create({}), 1)),
      dropSeconds(seconds),
      drop(drop)
{
}

void SlidingPanel::onEnter()
{
    // Starts one window height up; a drop of 1 therefore ends at 0.
    setPosition({0, height()});
    run(moveBy(dropSeconds, {0, -drop * height()}).eased(ease::elasticOut(0.5f)));
}

void SlidingPanel::removeFromParentWithAnimation()
{
    // Disabled first, so that no button fires again during the slide.
    menu->setEnabled(false);
    stopAllActions();
    run(sequence(
        {moveBy(1.5f, {0, 1.5f * background->height()}).eased(ease::elasticOut(1.5f)), removeSelf()}));
}

} // namespace lolly
