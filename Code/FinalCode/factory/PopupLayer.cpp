/*
 * Builds a column of picture buttons on a panel that slides in from the left. A tap runs
 * menuItemCallback, which hands the item to onSelect and slides the panel out; onClose is called
 * only by clossButtonCallBack, which removes the layer without a slide. The buttons keep pointers
 * to the items, so these must outlive the layer.
 */
#include "factory/PopupLayer.h"

namespace lolly {
namespace {

/// As a share of the panel's height.
constexpr float kRowHeight = 0.15f;

void addBadge(MenuItem& button, const BaseItem& item)
{
    if (item.isLocked) {
        Sprite* lock = Sprite::create("Grid/lock.png");
        button.add(lock, {button.width() / 2, lock->height() / 2});
        return;
    }
    Sprite* bar = Sprite::create("Grid/score_bar.png");
    button.add(bar, {button.width(), 0.2f * bar->height()});
    bar->place(makeLabel(std::to_string(item.coinValue), 20, kBlack), {0.4f, 0.5f})->setAnchor(kLeftMiddle);
}

} // namespace

PopupLayer::PopupLayer(SelectHandler onSelect, CloseHandler onClose, const std::vector<BaseItem*>& items)
    : onSelect(std::move(onSelect)),
      onClose(std::move(onClose)),
      background(place("Grid/grid_background.png", kCenter)),
      menu(background->add(Menu::create({})))
{
    background->setScale(1, 0.9f);
    populateScrollView(items);
    setPlacedByAnchor(true);
    run(slide(0.25f));
}

void PopupLayer::populateScrollView(const std::vector<BaseItem*>& items)
{
    float row = 1.05f;
    for (BaseItem* item : items) {
        // The first row lands at 1.05 - 0.15 = 0.90 of the panel's height and the sixth at 0.15; a
        // seventh would sit on the bottom edge.
        row -= kRowHeight;
        MenuItem* button = menu->add(makeButton(item->getGridImageName(), background->at(0.55f, row),
                                                [this, item] { menuItemCallback(*item); }));
        // The pictures are drawn for the scrolling list, whose rows lie further apart.
        button->setScale(std::min(1.0f, kRowHeight * background->height() / button->height()));
        addBadge(*button, *item);
    }
}

void PopupLayer::menuItemCallback(BaseItem& item)
{
    if (onSelect)
        onSelect(item);
    removeFromParentWithAnimation();
}

void PopupLayer::clossButtonCallBack()
{
    playClick();
    removeFromParent();
    if (onClose)
        onClose();
}

void PopupLayer::removeFromParentWithAnimation()
{
    // With the menu off, a second tap during the slide cannot pick again.
    disableLayer();
    stopAllActions();
    run(sequence({slide(-0.5f), removeSelf()}));
}

Action PopupLayer::slide(float panelWidths)
{
    // Sets the position as soon as it is called, not when the action runs, so the way out also
    // starts from the left edge.
    setPosition(at(0, 0.4f));
    return moveBy(0.25f, {panelWidths * background->width(), 0}).eased(ease::elasticOut(0.5f));
}

} // namespace lolly
