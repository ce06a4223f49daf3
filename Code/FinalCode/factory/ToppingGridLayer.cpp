/*
 * Fills a vertical scroll view with one button per decoration and drops the whole menu in from
 * above. A tap goes through menuItemCallback, which clicks, blinks the button and passes the
 * decoration to the handler, if there is one. The buttons hold references into the list, so its
 * elements must stay in place while the layer lives.
 */
#include "factory/ToppingGridLayer.h"

#include "core/GameManager.h"

#include <cmath>

namespace lolly {

ToppingGridLayer::ToppingGridLayer(Handler onItemSelected, Decorations& items)
    : onItemSelected(std::move(onItemSelected)),
      background(place("Grid/grid_background.png", kCenter)),
      scrollView(ScrollView::create(background->size() * 0.8f, ScrollView::Direction::Vertical))
{
    background->add(scrollView, {0.05f * background->width(), GameManager::getHeightAdjustedPoint(90)});
    populateScrollView(items);
}

void ToppingGridLayer::populateScrollView(Decorations& items)
{
    const Size frame = Sprite::create("Grid/frame.png")->size();
    // Rows are 1.5 frames apart while the content allows 1.6 per item: ten items with a frame 100
    // high take 1500 of 1600.
    const Size cell{std::trunc(1.5f * frame.width), std::trunc(1.5f * frame.height)};
    Node* content = scrollView->content();
    content->setSize({background->width(), 1.6f * frame.height * static_cast<float>(items.size())});

    float y = std::trunc(content->height() - GameManager::getHeightAdjustedPoint(250));
    for (Decoration& item : items) {
        MenuItem* button =
            itemsMenu->add(makeButton(item.getGridImageName(), {0, y},
                                      [this, &item](MenuItem& tapped) { menuItemCallback(tapped, item); }));
        if (item.isLocked)
            button->place("Grid/lock.png", {0.8f, 0.2f})->setScale(0.5f);
        y -= cell.height;
    }
    scrollView->setOffset({0, scrollView->minOffset().y});

    const Point home{std::trunc(cell.width / 2), std::trunc(cell.height / 2)};
    // The menu starts far above its resting place, and the move below brings it home within a
    // second.
    content->add(itemsMenu, home + Point{0, GameManager::getWidthAdjustedPoint(1500)}, 1);
    itemsMenu->run(moveTo(1, home));
}

void ToppingGridLayer::menuItemCallback(MenuItem& button, Decoration& item)
{
    playClick();
    blinkItem(&button);
    if (onItemSelected)
        onItemSelected(item);
}

void ToppingGridLayer::setEnableMenuItems(bool isEnabled)
{
    scrollView->setDraggable(isEnabled);
    itemsMenu->setEnabled(isEnabled);
}

void ToppingGridLayer::removeFromParentWithAnimation()
{
    run(sequence(
        {moveBy(1.5f, {0, 1.5f * background->height()}).eased(ease::elasticOut(1.5f)), removeSelf()}));
}

} // namespace lolly
