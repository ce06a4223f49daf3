/*
 * Slides in a panel with a random sum and a keypad, and checks the answer that is typed. The
 * constructor lays out the picture and the keys, then draws the sum and stores its result in
 * `answer`. Digit keys build up `typed`, and Done compares the two. Cancel and either verdict end
 * in removeFromParentWithAnimation, which tells the opener.
 */
#include "bridges/BrambleParentalGateX.h"

#include "base/Random.h"
#include "screens/Widgets.h"

namespace lolly {
namespace {

constexpr char kFont[] = "fonts/Roboto-Bold.ttf";
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
// Enough for the largest answer, 99 + 50 = 149.
constexpr std::size_t kMostDigits = 3;

std::string picture(const std::string& name)
{
    return "BrambleParentalControls/pgx_" + name + ".png";
}

} // namespace

BrambleParentalGateX::BrambleParentalGateX(Handler onVerified, Handler onClosed)
    : SlidingPanel(picture("background"), 1.5f, 0.95f),
      onVerified(std::move(onVerified)),
      onClosed(std::move(onClosed))
{
    setBackground();
    setKeypad();
    setCase();
}

void BrambleParentalGateX::setBackground()
{
    Sprite* icon = Sprite::create(kAppIcon);
    background->add(icon, {0.6f * icon->width(), 0.9f * background->height()})->setScale(0.65f);
}

void BrambleParentalGateX::setKeypad()
{
    Sprite* base = Sprite::create(picture("keypad_base"));
    background->add(base, {background->width() / 2, base->height() / 2});
    // The keys are laid out from the base's corner, in lengths of one key.
    menu->setPosition(base->boundingBox().origin);

    for (int digit = 0; digit <= 9; ++digit) {
        MenuItem* key = addKey(std::to_string(digit), 35, [this, digit] { numericBtnCallback(digit); });
        // Digits 1 to 9 fill three rows from the top: 1 has column 0 and row 0, at 0.9 key widths
        // and 4.65 key heights, and 9 has column 2 and row 2, at 3.35 and 2.05. For 0 these values
        // go unused, as it sits alone at the bottom.
        const int column = (digit - 1) % 3;
        const int row = (digit - 1) / 3;
        key->setPosition(digit == 0 ? Point{base->width() / 2, 0.8f * key->height()}
                                    : key->at(0.9f + 1.225f * column, 0.75f + 1.3f * (3 - row)));
    }
    MenuItem* cancel = addKey("Cancel", 18, [this] { removeFromParentWithAnimation(); });
    cancel->setPosition(cancel->at(0.9f, 0.8f));
    MenuItem* done = addKey("Done", 25, [this] { doneBtnCallback(); });
    // Measured back from the base's right edge, to mirror Cancel on the left.
    done->setPosition(Point{base->width(), 0} + done->at(-0.91f, 0.8f));
}

MenuItem* BrambleParentalGateX::addKey(const std::string& text, float textPixels, MenuItem::Handler onTap)
{
    MenuItem* key =
        menu->add(MenuItem::create(picture("btn_default"), picture("btn_pressed"), std::move(onTap)));
    key->place(makeLabel(text, textPixels, kWhite, kFont), kCenter);
    return key;
}

void BrambleParentalGateX::setCase()
{
    const bool isSubtraction = randomBelow(2) == 1;
    int first = randomBelow(99) + 1;
    int second = randomBelow(50) + 1;
    // The keypad has no minus sign, so the result must not be negative: 12 and 40 are asked as 40
    // - 12 = 28.
    if (isSubtraction && first < second)
        std::swap(first, second);
    answer = isSubtraction ? first - second : first + second;

    const std::string question = fmt::format("{} {} {} =", first, isSubtraction ? '-' : '+', second);
    background->place(makeLabel(question, 50, kRed, kFont), {0.3f, 0.62f});
    Sprite* editBox = background->place(picture("edit_box"), {0.7f, 0.62f});
    answerLabel = editBox->place(makeLabel("0", 35, kBlack, kFont), kCenter);
}

void BrambleParentalGateX::numericBtnCallback(int digit)
{
    // Counts the digits shown, not the taps. Leading zeros vanish in the number, so 0, 4, 2 reads
    // "42" and leaves room for one more digit.
    if (answerLabel->text().size() == kMostDigits)
        return;
    typed = 10 * typed + digit;
    answerLabel->setText(std::to_string(typed));
}

void BrambleParentalGateX::doneBtnCallback()
{
    // Keeps Done and Cancel from being tapped again while the verdict blinks, which would start
    // the departure twice.
    menu->setEnabled(false);
    const bool isRight = typed == answer;
    Label* verdict = isRight ? makeLabel("Verification Successful!", 35, kGreen, kFont)
                             : makeLabel("Verification Failed!", 35, kRed, kFont);
    background->place(verdict, {0.5f, 0.74f});
    // The panel leaves after a wrong answer too, so another try needs a new gate.
    verdict->run(sequence({blink(1, 3), [this] { removeFromParentWithAnimation(); }}));
    // Calling an empty std::function throws, hence the test.
    if (isRight && onVerified)
        onVerified();
}

// Cancel and the end of the verdict both come through here. After a right answer `onClosed`
// therefore follows `onVerified` by the second that the blinking takes.
void BrambleParentalGateX::removeFromParentWithAnimation()
{
    SlidingPanel::removeFromParentWithAnimation();
    if (onClosed)
        onClosed();
}

} // namespace lolly
