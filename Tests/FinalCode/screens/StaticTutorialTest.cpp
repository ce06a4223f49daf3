/*
 * Plays the picture tutorial on the tablet frame, slide by slide, and checks that captions stay
 * inside the frame and clear of each other, and that the cross leads to the hub from the first
 * slide.
 */
#include "support/GameTest.h"

namespace lolly {
namespace {

using PictureTutorial = GameTest;

TEST_F(PictureTutorial, EachSlideWaitsForItsCaptionsWhichFitTheNarrowestFrame)
{
    options.frameSize = kTablet;
    launchAt("StaticTutorial");
    for (int slide = 1; const std::size_t captions : {4, 7, 3, 6, 1, 2, 3}) {
        SCOPED_TRACE(slide);
        // Captions take 0.9 seconds each. With four of them the first tap falls at 3.5 seconds and
        // must be ignored; 0.25 seconds later all four are out.
        wait(0.9 * static_cast<double>(captions) - 0.1);
        tap(kTablet.center());
        ASSERT_TRUE(sees(fmt::format("StaticTutorial/{}/background.png", slide++))) << "a tap came too early";
        wait(0.25);

        const std::vector<std::string> shown = texts();
        EXPECT_EQ(shown.size(), captions);
        for (const std::string& text : shown) {
            const Rect box = boxOf(text);
            EXPECT_TRUE(box.minX() > 0 && box.maxX() < kTablet.width && box.minY() > 0) << text;
            for (const std::string& other : shown)
                EXPECT_TRUE(other == text || !box.intersects(boxOf(other))) << text << " and " << other;
        }
        tap(kTablet.center());
    }
    waitForScreen("MainMenuScene", 1);
    // One sound for each caption: 4 + 7 + 3 + 6 + 1 + 2 + 3 = 26.
    EXPECT_EQ(recorded.timesPlayed("Sounds/no_candy.wav"), 26);
}

TEST_F(PictureTutorial, TheCrossLeavesAtAnyTime)
{
    launchAt("StaticTutorial");
    tapOn("BrambleStore/cross_button.png");
    waitForScreen("MainMenuScene", 1);
}

} // namespace
} // namespace lolly
