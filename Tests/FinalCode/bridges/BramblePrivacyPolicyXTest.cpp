/*
 * Launches the game three times on the same saved data and checks that the notice returns until
 * its accept button is tapped, which saves the flag that keeps the third launch empty.
 */
#include "bridges/BramblePrivacyPolicyX.h"

#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;

using PrivacyNotice = GameTest;

constexpr char kAccept[] = "BrambleParentalControls/ppx_accept.png";

TEST_F(PrivacyNotice, ComesAtEveryLaunchUntilItIsAccepted)
{
    const auto launchWithNotice = [&] {
        launchAt("BramblePrivacyPolicyX");
        wait(3.1);
    };
    inOwnProcess([&] {
        launchWithNotice();
        EXPECT_THAT(texts(), Contains(AllOf(HasSubstr("here: www.example.com/privacy.\n"),
                                            EndsWith("support@example.com"))));
        tapOn("Privacy Policy");
        EXPECT_THAT(recorded.callsOf("openURL"), ElementsAre("https://www.example.com/privacy"));
    });
    // The launch before only opened the link, which must not count as acceptance, so the notice is
    // here again to be tapped.
    inOwnProcess([&] {
        launchWithNotice();
        tapOn(kAccept);
        EXPECT_EQ(saved("BramblePrivacyPolicy"), "true");
        wait(1.6);
        EXPECT_THAT(drawn(), IsEmpty());
    });
    launchWithNotice();
    EXPECT_THAT(drawn(), IsEmpty());
}

} // namespace

} // namespace lolly
