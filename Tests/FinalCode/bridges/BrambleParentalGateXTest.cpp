/*
 * Checks the sum that a grown-up must solve to pass the gate. open() dictates the random numbers
 * so that the sum is known, type() taps the keys on screen, and the callbacks write to heard,
 * whose text shows which ones ran and in what order.
 */
#include "bridges/BrambleParentalGateX.h"

#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

class ParentalGate : public GameTest {
protected:
    void SetUp() override { below = &launchPlain(); }

    void open(bool isSubtraction, unsigned first, unsigned second)
    {
        heard.clear();
        // The gate draws the sign first and then two numbers counted from 0: 99 and 50 are
        // dictated as 98 and 49. Both must be at least 1, or the unsigned subtraction wraps.
        random.dictate({isSubtraction, first - 1, second - 1});
        below->add(
            BrambleParentalGateX::create([this] { heard += "verified "; }, [this] { heard += "closed"; }));
        wait(1.6);
    }

    /// The keys are the lowest texts of their name.
    void type(const std::string& digits)
    {
        // A digit already typed can show the same text as its key. y grows downwards here, so the
        // greatest one is the key. It must be on screen, as std::ranges::max needs a non-empty
        // range.
        for (const char digit : digits)
            tap(std::ranges::max(seen({digit}), {}, [](const Drawn& each) {
                    return each.box.origin.y;
                }).box.center());
    }

    bool showsAnswer(const std::string& text) const
    {
        const Rect editBox = boxOf("BrambleParentalControls/pgx_edit_box.png");
        return std::ranges::any_of(seen(text),
                                   [&](const Drawn& each) { return editBox.contains(each.box.center()); });
    }

    Layer* below = nullptr;
    std::string heard;
};

TEST_F(ParentalGate, ARightAnswerIsHeardOnceAndThenTheGateLeaves)
{
    open(false, 99, 50);
    EXPECT_TRUE(sees("99 + 50 ="));
    // Leading zeros are dropped and the answer stops at three digits, so the 7 is ignored and 149
    // remains.
    type("001497");
    EXPECT_TRUE(showsAnswer("149"));

    tapOn("Done");
    EXPECT_EQ(heard, "verified ");
    // The verdict has been given, so neither button may call back again while the message shows.
    tapOn("Done");
    tapOn("Cancel");
    waitFor("Verification Successful!", 0.5);
    EXPECT_EQ(heard, "verified ");
    wait(1);
    EXPECT_EQ(heard, "verified closed");
    wait(1.6);
    EXPECT_THAT(below->children(), IsEmpty());
}

TEST_F(ParentalGate, AWrongAnswerCannotBeMendedAfterTheVerdict)
{
    open(true, 3, 45);
    // The larger number is put first, whatever the order drawn, so the result is not negative.
    EXPECT_TRUE(sees("45 - 3 ="));
    type("4");
    tapOn("Done");
    // Would complete the right answer, 42, but the 4 has already been judged.
    type("2");
    tapOn("Done");
    waitFor("Verification Failed!", 0.5);
    wait(3);
    EXPECT_EQ(heard, "closed");
}

TEST_F(ParentalGate, CancelClosesAtOnceAndZeroIsAnAnswer)
{
    open(true, 50, 50);
    tapOn("Cancel");
    EXPECT_EQ(heard, "closed");
    tapOn("Done");
    // Gives the first gate time to leave before a second one opens.
    wait(2);
    EXPECT_EQ(heard, "closed");

    open(true, 50, 50);
    // Nothing has been typed, which counts as 0, the result of 50 - 50.
    tapOn("Done");
    EXPECT_EQ(heard, "verified ");
}

} // namespace

} // namespace lolly
