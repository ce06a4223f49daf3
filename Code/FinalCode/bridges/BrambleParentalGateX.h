// Asks one sum on a keypad, to keep small children from what is meant for their parents.
#pragma once

#include "bridges/SlidingPanel.h"

#include <functional>

namespace lolly {

class BrambleParentalGateX : public SlidingPanel {
public:
    /// May be empty.
    using Handler = std::function<void()>;

    /// `onVerified` hears of a right answer at once, and `onClosed` whenever the gate starts to leave.
    /// The opener adds the gate to its screen; it removes itself.
    static BrambleParentalGateX* create(Handler onVerified, Handler onClosed)
    {
        return make<BrambleParentalGateX>(std::move(onVerified), std::move(onClosed));
    }
    BrambleParentalGateX(Handler onVerified, Handler onClosed);

private:
    void setBackground();
    void setKeypad();
    MenuItem* addKey(const std::string& text, float textPixels, MenuItem::Handler onTap);
    void setCase();

    void numericBtnCallback(int digit);
    void doneBtnCallback();
    void removeFromParentWithAnimation() override;

    Handler onVerified;
    Handler onClosed;
    int answer = 0;
    int typed = 0;
    Label* answerLabel = nullptr;
};

} // namespace lolly
