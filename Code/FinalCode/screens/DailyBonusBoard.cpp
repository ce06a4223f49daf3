/*
 * Lays out the popup once, at construction: the bonus items are taken in list order, makeDayBox()
 * turns each into a box, and the loop sets the boxes on the strip while adding up the room they
 * need. Ticks therefore show the state at opening.
 */
#include "screens/DailyBonusBoard.h"

#include "core/DailyBonus.h"
#include "core/GameManager.h"
#include "widgets/ScrollView.h"

namespace lolly {

namespace {

const std::string kFolder = "DailyBonus/StatusBoard/";

Sprite* makeDayBox(int day, const Candy& candy)
{
    auto* box = Sprite::create(kFolder + "day_box.png");
    box->place(makeLabel(fmt::format("Day {}", day), 26.25f, kTextPink, kFontGrobold), {0.5f, 0.85f}, 1);
    box->place(candy.getGridImageName(), kCenter);
    box->place(makeLabel(candy.name, 20, kWhite, kFontGrobold), {0.5f, 0.2f}, 1);
    if (!candy.isBonusAvailable)
        box->place(kFolder + "tick.png", {0.5f, 0.4f}, 1);
    return box;
}

} // namespace

DailyBonusBoard::DailyBonusBoard(Handler onClose)
    : Popup(kFolder + "background.png", std::move(onClose), Click::OnTap)
{
    addCloseButton(kFolder + "cross.png", {0.83f, 0.78f});

    const auto [width, height] = panel->size();
    auto* strip = ScrollView::create({0.628f * width, 1.1f * height}, ScrollView::Direction::Horizontal);
    panel->place(strip, {0.1958f, -0.28f}, 1);
    strip->setOffset({0, -0.2f * height});

    float contentWidth = 0.18f * width;
    float share = 0.01f;
    int day = 0;
    for (const auto& candy : DailyBonus::dailyLoginBouns().getBonusItemsList()) {
        auto* box = makeDayBox(++day, *candy);
        box->setAnchor({0, 0});
        // A panel 1000 wide with boxes of 100 gives x = 1150 * 0.01 = 11.5, then 1150 * 0.14 =
        // 161, a step of 149.5.
        strip->content()->add(box, {(width + 1.5f * box->width()) * share, 0.693f * height});
        share += 0.13f;
        contentWidth += box->width();
    }
    // Set after the loop, once the number of boxes is known.
    strip->content()->setSize({contentWidth, 1.3f * height});
}

} // namespace lolly
