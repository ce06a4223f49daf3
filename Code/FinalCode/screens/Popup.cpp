/*
 * Carries a panel from placement to removal. Buttons go into one menu, placed by fractions of the
 * panel, and destroySelf() adds the chosen click to the shrink and hands both to close(). There a
 * flag lets the first exit through and turns later ones away, so the handler runs at most once.
 */
#include "screens/Popup.h"

#include "screens/TutorialPopup.h"

namespace lolly {

Popup::Popup(const std::string& panelPicture, Handler onClose, Click click)
    : panel(place(panelPicture, kCenter)),
      menu(panel->add(Menu::create({}), 5)),
      onClose(std::move(onClose)),
      click(click)
{
    // A conversation underneath takes every tap that reaches it.
    menu->claimTouches(TutorialPopup::kPriority - 1);
}

void Popup::showOn(Node* parent, int z)
{
    setPlacedByAnchor(true);
    parent->place(this, kCenter, z);
}

void Popup::growOn(Node* parent, int z, float fromScale, float seconds, const Easing& easing)
{
    showOn(parent, z);
    setScale(fromScale);
    run(easing ? scaleTo(seconds, 1).eased(easing) : scaleTo(seconds, 1));
}

MenuItem* Popup::addButton(const std::string& picture, Point fractions, Handler onTap)
{
    return menu->add(makeButton(picture, panel->at(fractions.x, fractions.y), std::move(onTap)));
}

MenuItem* Popup::addCloseButton(const std::string& picture, Point fractions)
{
    return addButton(picture, fractions, [this] { destroySelf(); });
}

void Popup::destroySelf()
{
    if (click == Click::OnTap)
        playClick();
    close(click == Click::AfterShrink ? sequence({shrink(), playClick}) : shrink(), onClose);
}

Action Popup::shrink()
{
    return scaleTo(0.25f, 0).eased(ease::bounceInOut);
}

void Popup::close(const Action& exit, Handler then)
{
    if (std::exchange(isClosing, true))
        return;
    menu->setEnabled(false);
    setTouchEnabled(false);
    stopAllActions();
    // Calling an empty std::function throws, so an empty handler becomes a no-op. The removal
    // comes last, which keeps the popup on its parent while the handler runs.
    run(sequence({exit, then ? std::move(then) : [] {}, removeSelf()}));
}

} // namespace lolly
