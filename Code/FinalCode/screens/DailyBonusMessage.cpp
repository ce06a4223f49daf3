/*
 * Writes the given message, two fixed texts and a candy picture on the panel.
 */
#include "screens/DailyBonusMessage.h"

#include "core/GameManager.h"

namespace lolly {

DailyBonusMessage::DailyBonusMessage(const std::string& message, Handler onClose)
    : Popup("DailyBonus/Popup/background.png", std::move(onClose), Click::OnTap)
{
    const auto write = [this](const std::string& text, Point fractions) {
        panel->place(makeLabel(text, 40, {255, 251, 131}, kFontGrobold), fractions);
    };
    write(message, {0.51f, 0.65f});
    write("5 X", {0.33f, 0.5f});
    write("Keep returning each day\nto get more candies.", {0.5f, 0.39f});

    // Read once, here, so the index must already name the given candy when the popup is created: 2
    // picks flavor_2.png.
    const int flavor = gameManager().dailyBonusIndex;
    panel->place(fmt::format("DailyBonus/Popup/Candies/flavor_{}.png", flavor), {0.44f, 0.5f});
    addCloseButton("DailyBonus/Popup/okay.png", {0.51f, 0.28f});
}

} // namespace lolly
