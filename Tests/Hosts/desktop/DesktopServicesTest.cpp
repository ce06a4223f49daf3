/*
 * Checks how the desktop host answers the calls that the game makes to its platform. The game runs
 * under the test fixture, which records those calls; they are then handed to a `DesktopServices`
 * whose browser, message box, frame capture and pictures folder are replaced by lambdas and a
 * temporary folder. What comes out is read from the links, the messages, the log and the files on
 * disk.
 */
#include "DesktopServices.h"

#include "bridges/BrambleAdServiceX.h"
#include "bridges/GameCenter.h"
#include "bridges/HostCalls.h"
#include "bridges/RateX.h"
#include "bridges/ScreenshotX.h"
#include "core/Settings.h"
#include "support/GameTest.h"

#include <sstream>

namespace lolly {
namespace {

using namespace testing;

class DesktopServicesTest : public GameTest {
protected:
    /// Hands the desktop what the game has asked of its host since the last time.
    void forwardCalls()
    {
        // The exchange empties the record before the first call is made, so no call is forwarded
        // twice.
        for (const HostCall& call : std::exchange(recorded.hostCalls, {}))
            services.call(call);
    }

    std::vector<std::string> links;
    std::vector<std::string> messages;
    std::ostringstream log;
    // Members are initialised in the order they are declared, so this path and the log have to
    // stand before `services`, which is built from them.
    const std::filesystem::path pictures = temporary.path() + "/pictures";
    DesktopServices services{
        {.captureFrame =
             [] {
                 return Bitmap{2, 1, {0xff102030, 0xff405060}};
             },
         .openUrl = [this](const std::string& url) { return links.emplace_back(url), true; },
         .showMessageBox = [this](auto&, const std::string& text) { messages.push_back(text); },
         .picturesFolder = pictures},
        log,
        true};
};

TEST_F(DesktopServicesTest, StartUpIsOnlyNamedInTheLogWithoutItsKeys)
{
    launchGame();
    ASSERT_THAT(recorded.callsOf("GAStartServices"), ElementsAre(setting("AnalyticsTrackingId")));
    // The arguments are copied out now because forwarding empties the record.
    std::vector<std::string> arguments;
    for (const HostCall& call : recorded.hostCalls)
        for (const HostArgument& argument : call.arguments)
            arguments.push_back(std::get<std::string>(argument));

    forwardCalls();
    EXPECT_THAT(log.str(), HasSubstr("GAStartServices"));
    for (const std::string& argument : arguments)
        EXPECT_THAT(log.str(), Not(HasSubstr(argument)));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(DesktopServicesTest, WebLinksOpenAndWhatADesktopLacksIsSaidSo)
{
    start();
    GameCenter::showScores();
    RateX::rateApp("");
    BrambleAdServiceX::sharedBrambleAdServiceX().BAS_CB_ShowMoreApps();
    openURL("market://search?q=pub:Bramble Soft");
    openURL("https://example.com/privacy");
    forwardCalls();
    // Scores, rating, more apps and the market link give one message each; only the https address
    // reaches the browser.
    EXPECT_THAT(messages, AllOf(SizeIs(4), Each(HasSubstr("not available"))));
    EXPECT_THAT(links, ElementsAre("https://example.com/privacy"));
}

TEST_F(DesktopServicesTest, PhotosNeverOverwriteEachOtherAndAFailureIsShown)
{
    start();
    for (int photo = 0; photo < 2; ++photo)
        ScreenshotX::saveScreenshotToGallery("lolly_vale", 0, 0);
    forwardCalls();
    // A directory lists its files in no fixed order, but both photos hold the same picture, so
    // either may be examined.
    const std::vector<std::filesystem::path> photos(
        std::filesystem::directory_iterator(pictures / "lolly_vale"), {});
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(Bitmap::load(photos[0]).colorAt(1, 0), (Color{0x40, 0x50, 0x60}));
    EXPECT_THAT(messages, IsEmpty());

    // A plain file already has the album's name, so no folder can be made there.
    temporary.write("pictures/blocked", "a file where the album should be");
    ScreenshotX::saveScreenshotToGallery("blocked", 0, 0);
    forwardCalls();
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be saved")));
}

} // namespace
} // namespace lolly
