/*
 * Lays out an icon and a count label for each flavor and keeps both in a table by flavor number.
 * Later calls look up the pair there, and a number outside 0 to 5 makes at() throw.
 */
#include "screens/CandyCard.h"

#include "core/ActionsManager.h"

namespace lolly {

CandyCard::CandyCard(const std::string& font, Color color)
    : Sprite(SpriteFrame::fromPicture("0_MainMenuScene/Resturant_popup/popup.png"))
{
    constexpr std::array kColumns{0.15f, 0.6f};
    constexpr std::array kRows{0.8f, 0.5f, 0.2f};
    for (int flavor = 0; flavor < kFlavors; ++flavor) {
        // Flavor 3 gets column 1 and row 1, so (0.6, 0.5).
        const Point spot{kColumns[flavor % 2], kRows[flavor / 2]};
        auto& [icon, label] = entries[flavor];
        icon = place(fmt::format("0_MainMenuScene/Resturant_popup/flavor_{}.png", flavor), spot);
        label = place(makeLabel("", 25, color, font), spot + Point{0.1f, 0});
        label->setAnchor(kLeftMiddle);
    }
}

void CandyCard::setCount(int flavor, int count)
{
    entries.at(flavor).label->setText((count > 9 ? "x" : "x ") + std::to_string(count));
}

void CandyCard::setWanted(int flavor, bool isWanted)
{
    const auto& [icon, label] = entries.at(flavor);
    for (Node* part : std::array<Node*, 2>{icon, label}) {
        // A stopped pulse leaves the part at some size in between, so the scale is reset.
        part->stopAllActions();
        part->setScale(1);
        part->setOpacity(isWanted ? kOpaque : 70);
        if (isWanted)
            part->run(ActionsManager::getRepeatingScaleAction(0.5f, 0.9f, 1.05f));
    }
}

} // namespace lolly
