/*
 * Tests what the screens share: the settings fan, the next button, the progress bar, the spotlight
 * and the HUD. Each test begins on the bare stage from BareScreenFixture and adds just the
 * furniture it needs; Settings adds the base buttons for all its tests. Effects are read from what
 * is drawn and from the recorded sounds, events and calls. Many waits are chosen to fall inside or
 * just after an animation, so changing a duration in the game can break them.
 */
#include "BareScreenFixture.h"

namespace lolly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr auto kSettings = "BaseScene/button_menu.png";
constexpr auto kHome = "BaseScene/button_home.png";
constexpr auto kNext = "BaseScene/button_next.png";
constexpr auto kArrow = "Tutorial/tutorial_arrow.png";

class Settings : public BareScreenFixture {
protected:
    void SetUp() override
    {
        // Comes first, since it creates the stage that the buttons are added to.
        BareScreenFixture::SetUp();
        stage->addBaseButtons();
    }

    // Waits until the fan has come to rest, because taps during the move are ignored.
    void toggleFan()
    {
        tapOn(kSettings);
        wait(0.3);
    }
};

TEST_F(Settings, FanOutAndBackAndIgnoreTapsWhileMoving)
{
    EXPECT_FALSE(sees(kHome));
    tapOn(kSettings);
    wait(0.1);
    // Falls into the middle of the move. If it counted, the fan would close again and the home
    // button would be gone.
    tapOn(kSettings);
    wait(0.5);
    const Size button = boxOf(kHome).size;
    EXPECT_THAT(centerOf(kHome), IsNear(centerOf(kSettings) + button.at(1.2f, -0.3f)));
    EXPECT_FALSE(sees("BaseScene/button_feedback.png"));

    toggleFan();
    for (const char* name : {"home", "camera", "sound", "music"})
        EXPECT_FALSE(sees(fmt::format("BaseScene/button_{}.png", name))) << name;
    // Three taps leave one event: neither the ignored tap nor the closing one is reported.
    EXPECT_THAT(events(), ElementsAre("Engagement|Button|Settings"));
    EXPECT_THAT(recorded.sounds, IsEmpty());
}

TEST_F(Settings, StayOffWhenDisabledInTheMiddleOfAMove)
{
    tapOn(kSettings);
    // The move that has begun still finishes, so the fan ends up open. The next tap is ignored,
    // and the home button therefore stays in sight.
    stage->disableMenu();
    wait(0.3);
    toggleFan();
    EXPECT_TRUE(sees(kHome));

    stage->enableMenu();
    toggleFan();
    EXPECT_FALSE(sees(kHome));
}

TEST_F(Settings, MutingLastsIntoTheHubUntilItIsUndone)
{
    toggleFan();
    tapOn("BaseScene/button_music.png");
    tapOn("BaseScene/button_sound.png");
    EXPECT_TRUE(recorded.areEffectsPaused);
    tapOn(kHome);
    waitForScreen("MainMenuScene");
    EXPECT_EQ(recorded.music, "Sounds/bgm_menu.wav");
    // The hub starts its own music, but the muting made on the other screen holds it paused.
    EXPECT_TRUE(recorded.isMusicPaused);
    EXPECT_THAT(recorded.sounds, IsEmpty());

    // The hub has the same settings button, so the helper works there as well.
    toggleFan();
    tapOn("BaseScene/button_music_mute.png");
    tapOn("BaseScene/button_mute.png");
    EXPECT_FALSE(recorded.isMusicPaused);
    EXPECT_FALSE(recorded.areEffectsPaused);
    EXPECT_TRUE(sees("BaseScene/button_music.png") && sees("BaseScene/button_sound.png"));
}

TEST_F(Settings, ThePhotoIsTakenWhenTheFlashHasFaded)
{
    toggleFan();
    tapOn("BaseScene/button_camera.png");
    // Just before the flash ends: the shutter has sounded, but nothing is saved yet. A picture
    // taken now would show the flash.
    wait(0.9);
    EXPECT_THAT(recorded.sounds, ElementsAre("Sounds/camera.wav"));
    EXPECT_THAT(recorded.callsOf("saveScreenshotToGallery"), IsEmpty());
    wait(0.2);
    EXPECT_THAT(recorded.callsOf("saveScreenshotToGallery"), ElementsAre("lolly_vale"));
}

using ScreenBase = BareScreenFixture;

TEST_F(ScreenBase, TheNextButtonComesWhenTheStepIsDone)
{
    stage->setNavButtons(false);
    EXPECT_FALSE(sees(kNext));
    stage->showNextScene();
    wait(0.1);
    EXPECT_THAT(particles(), Contains("Particles/ColoredStars.plist"));
    EXPECT_THAT(recorded.sounds, ElementsAre("Sounds/shimmer.wav"));

    tapOn(kNext);
    // The bare screen does not say what comes next, so the tap ends in an assertion. The exchange
    // takes the message out and leaves the list empty.
    EXPECT_THAT(std::exchange(recorded.messageBoxes, {}),
                ElementsAre("Assert error: Code/FinalCode/BaseScene function:nextBtnPressed line:250"));
}

TEST_F(ScreenBase, ProgressAddsUpToAFullBarOrRunsOverTime)
{
    // There is no bar yet, so this call must leave no trace: the first round below still reads 60.
    // The second adds another 60 and stops at 100 instead of 120.
    stage->setProgressPercentage(60);
    stage->addProgressBar();
    for (const float expected : {60.0f, 100.0f}) {
        stage->setProgressPercentage(60);
        EXPECT_EQ(stage->progressTimer->percentage(), expected);
    }
    stage->runProgressBar(10, 0, 100);
    wait(4);
    // After 4 of 10 seconds, the way from 0 to 100 is 40 percent done.
    EXPECT_NEAR(stage->progressTimer->percentage(), 40, 1);
}

TEST_F(ScreenBase, AToolIsKeptInTheMiddleBox)
{
    // Places are shares of the background. Each axis is limited by itself, x to 0.25 to 0.75 and y
    // to 0.35 to 0.65, so (0.4, 0.9) keeps its x and only y moves.
    const std::pair<Point, Point> cases[] = {
        {{0, 0}, {0.25f, 0.35f}}, {{1, 1}, {0.75f, 0.65f}}, {{0.4f, 0.9f}, {0.4f, 0.65f}}};
    Node* tool = Node::create();
    for (const auto& [finger, place] : cases) {
        stage->moveInBound(tool, stage->background->at(finger.x, finger.y));
        EXPECT_THAT(tool->position(), IsNear(stage->background->at(place.x, place.y)));
    }
}

class SpotlightPixels : public BareScreenFixture {
protected:
    // Set in the constructor because SetUp already launches the game with these options.
    SpotlightPixels() { options.hasPixels = true; }

    int brightnessAt(Point pixel) const
    {
        // The green channel stands for brightness. Each call takes a new picture of the screen.
        return capture().colorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).g;
    }
};

TEST_F(SpotlightPixels, OnlyTheLatestHoleIsBright)
{
    const Point first{320, 180};
    const Point second{960, 540};
    const int firstLit = brightnessAt(first);
    const int secondLit = brightnessAt(second);
    // The spotlight is placed in the background's own coordinates, so a pixel goes through window
    // coordinates first.
    const auto onMap = [&](Point pixel) { return stage->background->toLocal(director().toWindow(pixel)); };

    stage->showBlackLayer(onMap(first), true);
    // Replaces the first hole instead of adding to it, which is why the first spot is dark
    // afterwards.
    stage->showBlackLayer(onMap(second), false);
    EXPECT_LT(brightnessAt(first), firstLit / 2);
    EXPECT_NEAR(brightnessAt(second), secondLit, 2);
    EXPECT_EQ(seen(kArrow).size(), 1u);
    EXPECT_TRUE(stage->isInSpotlight(onMap(second)));
    EXPECT_FALSE(stage->isInSpotlight(onMap(first)));

    stage->removeBlackLayer();
    EXPECT_EQ(brightnessAt(first), firstLit);
    EXPECT_FALSE(sees(kArrow));
}

TEST_F(ScreenBase, TheHudFollowsTheGameAndItsMapButtonLeadsHomeInSilence)
{
    stage->addHudLayer(true);
    // A second call must not build a second HUD; otherwise each text below would appear twice.
    stage->addHudLayer(true);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("2000", "1", "0"));

    GameManager& game = gameManager();
    game.playerState.coins = 1234567;
    game.xpClass.addXp(200);
    // The first 200 xp complete level 1, so 300 remain in level 2. They fill the bar to 75
    // percent, since that level takes 400.
    game.xpClass.addXp(300);
    game.happyMeter = 40;
    // Gives the HUD time to catch up with the new values.
    wait(1.3);
    EXPECT_THAT(texts(), IsSupersetOf({"1234567", "2", "300"}));
    const auto percentOf = [&](const std::string& picture) {
        return dynamic_cast<const ProgressTimer&>(*seen(picture).at(0).node).percentage();
    };
    EXPECT_FLOAT_EQ(percentOf("ScoreLayer/xp_bar/filled.png"), 75);
    EXPECT_FLOAT_EQ(percentOf("ScoreLayer/happy_meter/filled.png"), 40);

    tapOn("Common/map.png");
    waitForScreen("MainMenuScene");
    EXPECT_EQ(recorded.timesPlayed(kClick), 0);
}

} // namespace
} // namespace lolly
