/*
 * Lays the stored count and a price button over a flavor's picture, and hands taps on the button
 * to the owner.
 */
#include "screens/StorageButton.h"

namespace lolly {

StorageButton::StorageButton(const std::string& picture, Handler callback, int price, int storedCount)
    : Sprite(SpriteFrame::fromPicture(picture)), callback(std::move(callback))
{
    countLabel = place(makeLabel(std::to_string(storedCount), 25, {255, 0, 0}), {0.74f, 0.34f});
    // Anchored at the left, the number grows to the right as it gains digits.
    countLabel->setAnchor(kLeftMiddle);

    addItem =
        makeButton("1_CandyStorageScene/ad_more_button.png", at(0.5f, 0.2f), [this] { addMoreClicked(); });
    addItem->place(makeLabel(std::to_string(price), 25, kWhite), {0.74f, 0.45f})->setAnchor(kLeftMiddle);
    add(Menu::create({addItem}));
}

void StorageButton::setCreatedNumber(int count)
{
    countLabel->setText(std::to_string(count));
}

void StorageButton::addMoreClicked()
{
    blinkItem(addItem);
    // The tile changes no count itself; the handler gets the tile and can call setCreatedNumber on
    // it.
    callback(*this);
}

} // namespace lolly
