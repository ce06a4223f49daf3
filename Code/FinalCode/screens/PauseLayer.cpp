/*
 * Starts one height above its place, drops in with a bounce, and on closing rises off again before
 * it is removed.
 */
#include "screens/PauseLayer.h"

namespace lolly {

void PauseLayer::onEnter()
{
    setPosition({0, height()});
    run(moveBy(2, {0, -height()}).eased(ease::backOut));
}

void PauseLayer::onCrossButtonClicked()
{
    if (std::exchange(isClosing, true))
        return;
    for (Node* node : subtree())
        if (auto* menu = dynamic_cast<Menu*>(node))
            menu->setEnabled(false);
    // The entry slide may still be running and would fight the exit over the position.
    stopAllActions();
    run(sequence({moveTo(1, {0, 2 * height()}).eased(ease::backInOut), [this] { removePopup(); }}));
}

void PauseLayer::removePopup()
{
    if (onClose)
        onClose();
    removeFromParent();
}

} // namespace lolly
