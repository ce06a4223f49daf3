/*
 * Gives a touch to one item and runs its handler if the release still counts as a tap. The
 * enclosing scroll view, if there is one, is offered the same touch and then follows its moves;
 * once it reports a drag, the item is no longer pressed. Release, cancel and leaving the stage all
 * go through letGo, which clears both.
 */
#include "widgets/Menu.h"

#include "widgets/ScrollView.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items)
{
    for (MenuItem* item : items)
        add(item);
    claimTouches(kPriority);
}

bool Menu::ccTouchBegan(const Touch& touch)
{
    ScrollView* view = enclosingScrollView();
    if (!enabled || heldItem || (view && !view->contains(touch.location)))
        return false;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->accepts(touch.location))
            continue;
        heldItem = item;
        item->isPressed = true;
        // A view that refuses the touch is not remembered, so it gets no moves or end for a touch
        // it never began.
        scrolledView = view && view->ccTouchBegan(touch) ? view : nullptr;
        return true;
    }
    return false;
}

void Menu::ccTouchMoved(const Touch& touch)
{
    if (scrolledView)
        scrolledView->ccTouchMoved(touch);
    if (heldItem)
        heldItem->isPressed = isStillPressing(touch);
}

void Menu::ccTouchEnded(const Touch& touch)
{
    // Decided before letGo, which clears the held item and ends the view's drag. The reference
    // keeps the item alive while its handler runs, even if that handler removes it.
    const Ref<MenuItem> tapped = heldItem && isStillPressing(touch) ? heldItem : nullptr;
    letGo();
    if (tapped)
        tapped->handler(*tapped);
}

void Menu::ccTouchCancelled(const Touch&)
{
    letGo();
}

// Needs a held item, so callers check for one first. An item that has left this menu during the
// touch no longer counts.
bool Menu::isStillPressing(const Touch& touch) const
{
    return enabled && heldItem->parent() == this && heldItem->accepts(touch.location) &&
           !(scrolledView && scrolledView->isDragging());
}

void Menu::letGo()
{
    if (ScrollView* view = std::exchange(scrolledView, nullptr))
        view->ccTouchEnded({});
    if (const Ref<MenuItem> item = std::exchange(heldItem, nullptr))
        item->isPressed = false;
}

ScrollView* Menu::enclosingScrollView() const
{
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto* view = dynamic_cast<ScrollView*>(ancestor))
            return view;
    return nullptr;
}

} // namespace engine
