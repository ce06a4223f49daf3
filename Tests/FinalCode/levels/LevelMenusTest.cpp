/*
 * Goes through the title menu and the level picker by tapping pictures and numbers, up to the
 * start of a level. The data is prepared in the function given to launchAt(), before the screen
 * appears. The waits of 0.6 seconds give pages, dialogs and switches time to move before the next
 * tap or check.
 */
#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {
namespace {

using namespace testing;
using LevelMenus = GameTest;

constexpr auto kNextPage = "LevelSelection/next_button.png";
constexpr auto kPreviousPage = "LevelSelection/back_button.png";
constexpr auto kHard = "LevelSelection/DifficultyLevel/hard_defaul.png";

TEST_F(LevelMenus, ThePickerPagesThroughTheLevelsAndShowsStarsAndLocks)
{
    launchAt("LevelSelectionScene", [] {
        gameManager().levelsInfo[0].starsCount = 2;
        gameManager().levelsInfo[1].starsCount = 40;
        gameManager().levelsInfo[2].isLocked = true;
    });
    EXPECT_THAT(texts(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    // A level shows at most three stars, so counts of 2 and 40 make 2 + 3 = 5.
    EXPECT_EQ(seen("LevelSelection/star.png").size(), 5u);
    EXPECT_FALSE(sees(kPreviousPage));
    // Neither the tap on the lock nor the drag may do anything: the first page stays and no
    // difficulty is offered.
    tapOn("LevelSelection/level_lock.png");
    drag({900, 600}, {300, 600});
    wait(1);
    EXPECT_TRUE(sees("1") && !sees(kHard));

    tapOn(kNextPage);
    tapOn(kNextPage);
    wait(0.6);
    // Pages hold eight levels, so two steps forward lead to number 17, and the last page has only
    // six.
    EXPECT_THAT(texts(), ElementsAre("17", "18", "19", "20", "21", "22"));
    EXPECT_FALSE(sees(kNextPage));
    tapOn("LevelSelection/back_nav.png");
    waitForScreen("MainMenuScene");
}

TEST_F(LevelMenus, ADifficultyStartsTheChosenLevelOnceAndTheCrossGoesBack)
{
    launchAt("LevelSelectionScene");
    tapOn("1");
    wait(0.6);
    // The page must not turn behind the difficulty dialog. If it did, the 6 tapped below would no
    // longer be there.
    tapOn(kNextPage);
    tapOn("LevelSelection/DifficultyLevel/cross_button.png");
    wait(0.6);
    tapOn("6");
    wait(0.6);
    tapOn(kHard);
    tapOn(kHard);
    waitForScreen("LevelLayer");
    EXPECT_EQ(gameManager().selectedLevel->mapFile, "Levels/Level_6.tmx");
    EXPECT_TRUE(sees("00:40"));
    EXPECT_THAT(reportedScreens(), SizeIs(1));
}

TEST_F(LevelMenus, TheTitleMenuFansOutItsSwitchesAndPlayOpensThePicker)
{
    launchAt("MainMenu", [] { gameManager().isSoundOn = false; });
    tapOn("MainMenu/setting_button.png");
    wait(0.6);
    // This tap turns the sound on but makes no click itself. The tap on the music switch is the
    // first to be heard.
    tapOn("MainMenu/sound_off.png");
    EXPECT_THAT(recorded.sounds, IsEmpty());
    tapOn("MainMenu/music_on.png");
    EXPECT_THAT(recorded.sounds, ElementsAre("Sounds/button_click.wav"));
    EXPECT_TRUE(sees("MainMenu/sound_on.png") && sees("MainMenu/music_off.png"));
    EXPECT_EQ(recorded.musicVolume, 0);

    tapOn("MainMenu/setting_button.png");
    wait(0.6);
    EXPECT_FALSE(sees("MainMenu/sound_on.png"));
    tapOn("MainMenu/play_button.png");
    waitForScreen("LevelSelectionScene");
}

} // namespace
} // namespace lolly
