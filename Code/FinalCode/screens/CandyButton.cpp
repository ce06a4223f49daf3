/*
 * Shows one candy's delivered stock as a badge and a number, and marks the selected button with a
 * circle and a larger scale. Badge and number are read from the Candy only at construction and in
 * showStock(), so code that changes transportedCount must call showStock() afterwards.
 */
#include "screens/CandyButton.h"

#include "core/Candy.h"

namespace lolly {
namespace {

std::string badgePicture(const Candy& candy)
{
    return candy.transportedCount > 0 ? "RestaurantScene/available_candy_notification_green.png"
                                      : "RestaurantScene/available_candy_notification.png";
}

} // namespace

CandyButton* CandyButton::create(Candy& candy, Handler onTap)
{
    return make<CandyButton>(candy, Sprite::create(candy.getButtonImageName()), std::move(onTap));
}

CandyButton::CandyButton(Candy& candy, Sprite* look, Handler onTap)
    : MenuItem(look, look, [this, onTap = std::move(onTap)] { onTap(*this); }), candy(candy)
{
    badge = place(badgePicture(candy), {0.8f, 0.25f}, 1);
    badge->setScale(1.25f);
    stockLabel = place(makeAdjustedLabel(std::to_string(candy.transportedCount), 30), {0.8f, 0.12f}, 1);
    stockLabel->setAnchor({0.5f, 0});
}

void CandyButton::select()
{
    selectionCircle = fadeInBehind(this, "RestaurantScene/selected_candybox_circle.png", {0.5f, 0.45f});
    // Stops a scaling still under way from an earlier select() or deselect(), which would
    // otherwise compete with the new one.
    stopAllActions();
    run(sequence({scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1.1f)}));
}

void CandyButton::deselect()
{
    fadeAway(std::exchange(selectionCircle, nullptr));
    stopAllActions();
    run(scaleTo(0.1f, 1));
}

void CandyButton::showStock()
{
    badge->setPicture(badgePicture(candy));
    stockLabel->setText(std::to_string(candy.transportedCount));
}

} // namespace lolly
