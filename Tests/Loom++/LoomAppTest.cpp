/*
 * Launches the app at six frame sizes and checks what its static queries answer for each, then
 * puts the printf-like formatter through good, overlong and mismatched formats.
 */
#include "LoomApp.h"

#include "LoomStrings.h"
#include "scene/Director.h"
#include "support/DrivenTest.h"

namespace lolly {
namespace {

using namespace testing;
using LoomAppTest = DrivenTest;

TEST_F(LoomAppTest, ClassifiesTheDeviceByItsFrame)
{
    const struct {
        Size frame;
        bool isHD;
        bool isTablet;
        bool (*hasAspect)();
    } devices[] = {{{1280, 720}, true, false, LoomApp::is16x9}, {{1024, 600}, true, true, LoomApp::is5x3},
                   {{768, 1024}, true, true, LoomApp::is4x3},   {{800, 480}, false, false, LoomApp::is5x3},
                   {{960, 640}, true, false, LoomApp::is3x2},   {{2048, 768}, true, true, LoomApp::is8x3}};
    for (const auto& [frame, isHD, isTablet, hasAspect] : devices) {
        SCOPED_TRACE(frame);
        options.frameSize = frame;
        launch(std::make_unique<LoomApp>());
        EXPECT_EQ(LoomApp::isHD(), isHD);
        EXPECT_EQ(LoomApp::isTablet(), isTablet);
        EXPECT_TRUE(hasAspect());
        // Comparing function pointers makes this true for the first row alone, so an aspect test
        // that says yes to everything fails on the other five.
        EXPECT_EQ(LoomApp::is16x9(), hasAspect == LoomApp::is16x9);
        // Offsets double on HD frames: 1280 wide gives 640 + 20 = 660, while 800 wide gives 400 +
        // 10 = 410.
        EXPECT_EQ(LoomApp::centralize({10, 0}).x, frame.width / 2 + (isHD ? 20 : 10));
        director().setContentScale(2);
        EXPECT_EQ(LoomApp::scale(10), 10);
        stop();
    }
}

TEST_F(LoomAppTest, FormatsAreCheckedAndLongResultsCut)
{
    start();
    EXPECT_EQ(stringWithFormat("%s_%02d.png", std::string("walk"), 7), "walk_07.png");
    EXPECT_EQ(stringWithFormat("still.png", 7), "still.png");
    EXPECT_EQ(stringWithFormat("%s", std::string(2000, 'x')).size(), 1022u);
    // The one argument is an int, so the first format asks for an argument too many and the last
    // stops before its conversion letter.
    for (const char* format : {"%d %s", "%n", "%"}) {
        EXPECT_THROW(stringWithFormat(format, 7), AssertionFailure) << format;
        EXPECT_THAT(takeErrors(), Contains(StartsWith("*** Assertion failure: ")));
    }
}

} // namespace
} // namespace lolly
