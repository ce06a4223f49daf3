// A box of text in the middle of a window-sized layer that lets touches through.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

class PlayBonusMessage : public Screen<PlayBonusMessage> {
public:
    void setText(const std::string& text) { textLabel->setText(text); }
    float boxHeight() const { return textBox->height(); }

protected:
    void init() override;

private:
    Sprite* textBox = nullptr;
    Label* textLabel = nullptr;
};

} // namespace lolly
