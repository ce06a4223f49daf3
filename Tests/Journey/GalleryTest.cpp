// Every screen and popup on the real renderer, at five frame sizes. The pictures are left in
// build/screenshots for a person to look at; the test itself holds every text to the frame.

#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "files/Files.h"
#include "replay/Screens.h"
#include "scene/Director.h"
#include "support/Confectioner.h"
#include "support/Pilot.h"
#include "support/Waiter.h"

#include <filesystem>

namespace lolly {
namespace {

using namespace testing;

// The fixture runs once for each frame size. `shoot` is both the camera and the check, so a screen
// is tested only if it is shot.
class Gallery : public GameTest, public WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        options.frameSize = GetParam();
        // Asks for real drawing, without which there would be no picture to save.
        options.hasPixels = true;
        std::filesystem::create_directories(folder);
    }

    /// A player some days into the game.
    void launchEstablished()
    {
        options.store = {{"tutorial", "true"},     {"xpl", "3"},
                         {"cxp", "340"},           {"rxp", "600"},
                         {"hmeter", "80"},         {"player_score", "4350"},
                         {"c_created_0", "12"},    {"c_created_2", "7"},
                         {"c_transported_0", "4"}, {"c_transported_3", "11"},
                         {"level0StarsCount", "2"}};
        // Children 1 to 6 want 2, 3, 1, 10, 3 and 1 candies; the fourth breaks the pattern to put
        // a number of two digits on show.
        for (int child = 1; child <= 6; ++child)
            options.store[fmt::format("required_{}", child)] =
                std::to_string(child == 4 ? 10 : child % 3 + 1);
        launchGame([] { gameManager().isTitleShown = true; });
    }

    // One frame is run after the change, so that the new screen is in place when the caller taps
    // or looks.
    void open(const std::string& name, int level = 1)
    {
        openScreen(name, level);
        runFrame();
    }

    // The picture is saved before the texts are checked, so a failure can be looked at. A text 200
    // wide must have more than 199 of it inside the frame; only the width is compared, and a text
    // drawn several times is checked at each place.
    void shoot(const std::string& name, double afterSeconds = 1)
    {
        wait(afterSeconds);
        saveScreenshot(folder + "/" + name + ".png");
        for (const std::string& text : texts())
            for (const Drawn& each : seen(text))
                EXPECT_GT((Rect{{}, GetParam()}).intersection(each.box).size.width, each.box.size.width - 1)
                    << "'" << text << "' is cut off on " << name;
    }

    void tapAndShoot(const std::string& button, const std::string& name, double afterSeconds = 1)
    {
        tapOn(button);
        shoot(name, afterSeconds);
    }

    // The point is given as a share of the frame, so it falls on the same part of the picture at
    // all five sizes.
    void tapAway() { tap(GetParam().at(0.5f, 0.3f)); }

    // The frame size is part of the path, which keeps the five runs from overwriting each other's
    // pictures.
    const std::string folder = pathBeside(packageBesideProgram(), "screenshots/" + PrintToString(GetParam()));
    Confectioner confectioner{*this};
    Waiter waiter{*this};
};

TEST_P(Gallery, Screens)
{
    launchEstablished();
    for (const std::string& name : screenNames()) {
        open(name);
        shoot(name, 3);
    }
    open("StaticTutorial");
    // A slide ignores taps until its captions are out. The longest has seven at 0.9 seconds each,
    // 6.3 in all, so 6.5 seconds is enough for any slide.
    for (int slide = 1; slide <= 7; ++slide) {
        shoot(fmt::format("slide-{}", slide), 6.5);
        tapAway();
    }
}

// The order matters here: each picture is one stop of the tour, and the tap after it brings the
// next. The splash lasts about eight seconds, so at seven its logo is still up.
TEST_P(Gallery, FirstRun)
{
    launchGame();
    shoot("splash-logo", 7);
    shoot("title", 4.5);
    shoot("tour-child", 6);
    tapAway();
    shoot("tour-cottie");
    tapAway();
    shoot("tour-spotlight");
    tapAndShoot("0_MainMenuScene/Resturant/text.png", "lesson-intro");
    tapAway();
    shoot("lesson-child");
    tap(waiter.faceOf(Waiter::kLessonChild).box.center());
    shoot("lesson-candy");
    waiter.select(Waiter::kLessonChild);
    shoot("lesson-aim");
    tapAway();
    wait(1);
    waiter.dropOn(Waiter::kLessonChild);
    shoot("lesson-thanks", 4);
    tapAway();
    tapAway();
    shoot("tour-demand");
    // From here the screens are opened directly, which shows the later stops of the tour without
    // making a batch first.
    open("FlavorSelection");
    shoot("tour-flavor", 2);
    open("ToppingScene");
    shoot("tour-collect", 2);
    open("PuffSelectionScene");
    tapAway();
    shoot("tour-bite");
    tapAndShoot("15_PuffSelectionScene/bite_box.png", "tour-start");
}

TEST_P(Gallery, Popups)
{
    launchEstablished();
    // Reports 300 coins to the missions, so that one of them can be claimed when its screen is
    // shot further down.
    missionManager().missionListener({nullptr, 300, kEventCoinsMaker});
    // More than a day away, so that the hub opens with the daily bonus.
    away(25 * 60 * 60);
    open("MainMenuScene");
    shoot("daily-bonus");
    tapAndShoot("DailyBonus/Popup/okay.png", "hub");
    tapAndShoot("0_MainMenuScene/button_daily.png", "daily-board");
    confectioner.leaveBy("DailyBonus/StatusBoard/cross.png");
    wait(1);
    tapAndShoot("0_MainMenuScene/Resturant_popup/popup.png", "statistics");
    open("MainMenuScene");
    tapAndShoot("BaseScene/button_menu.png", "settings");
    back();
    shoot("exit");
    // The hub looks for this flag when it opens, so it has to be set first.
    gameManager().isLevelUpPending = true;
    open("MainMenuScene");
    shoot("level-up", 2.2);

    open("MissionsScene");
    shoot("missions-claim");
    tapAndShoot("MissionsScene/claim_button.png", "missions-reward");
    tapAndShoot("RestaurantScene/Popup/Success/Reward_2/box.png", "lucky-box", 3);

    // Wishes and carried candies are cleared together, so that the rounds below hold only what is
    // put into them.
    for (Child& child : gameManager().children)
        child.demand = child.favoriteCandy->transportedCount = 0;
    // One child with one wish and a single candy to give: once it is dropped the round is over,
    // and the popup for a lost round follows.
    gameManager().children[2].demand = gameManager().candies[0].transportedCount = 1;
    open("RestaurantScene");
    waiter.dropOn(2);
    shoot("round-lost", 3.2);
    // Candy 2 is supplied before the screen opens again, and feeding the same child now wins the
    // round.
    gameManager().candies[2].transportedCount = 1;
    open("RestaurantScene");
    waiter.feed(2);
    shoot("round-won", 4);

    // With no coins left, the button for more storage brings the message about missing coins
    // instead of a purchase.
    gameManager().playerState.coins = 0;
    open("CandyStorageScene");
    tapAndShoot("1_CandyStorageScene/ad_more_button.png", "no-coins");
    open("FlavorSelection");
    wait(1.5);
    tapAndShoot("3_FlavorSelection/lock.png", "flavor-locked");
}

TEST_P(Gallery, Factory)
{
    launchEstablished();
    // The steps are opened without passing through the flavor screen, so the flavor is chosen by
    // hand.
    gameManager().playerState.selectedFlavor = &gameManager().flavors.front();
    for (const char* step :
         {"IngredientScene", "BeatingScene", "FreezingScene", "BallMakingScene", "SugarScene", "RotateScene",
          "RollingScene", "CuttingScene", "BakingScene", "PolishScene"}) {
        open(step);
        confectioner.finishStep();
        shoot(std::string(step) + "-done");
    }

    // Tapping a mode brings up its grid, and the item can be tapped only once the grid has had its
    // 1.1 seconds to arrive.
    const auto decorate = [&](const std::string& mode, const Decoration& item) {
        tapOn(mode);
        wait(1.1);
        tapOn(item.getGridImageName());
    };
    const GameManager& game = gameManager();
    open("CottonToppingScene");
    decorate("14_CottonToppingScene/button_stick.png", game.sticks[0]);
    decorate("14_CottonToppingScene/button_sprinkle.png", game.sprinkles[1]);
    decorate("14_CottonToppingScene/button_tag.png", game.tags[0]);
    decorate("14_CottonToppingScene/button_add.png", game.cottonAddOns[1]);
    shoot("decorated-floss", 2);
    open("ToppingScene");
    decorate("11_ToppingScene/button_icing.png", game.icings[0]);
    decorate("11_ToppingScene/button_wrapper.png", game.wrappers[1]);
    decorate("11_ToppingScene/flavor_0/button_add.png", game.flavorZeroAddOns[0]);
    shoot("decorated-candy", 2);
    // Three flicks of 0.3 of the frame height bring the end of the grid into view, and the wait
    // lets it come to rest before the last add-on is tapped. That one is locked, so the tap opens
    // the unlock dialog.
    for (int flick = 0; flick < 3; ++flick)
        drag(centerOf("Grid/grid_background.png"),
             centerOf("Grid/grid_background.png") - GetParam().at(0, 0.3f), 5);
    wait(3);
    tapAndShoot(game.flavorZeroAddOns.back().getGridImageName(), "unlock");
    // Refusing keeps the item locked and clears the dialog away, so that the collect button can be
    // reached.
    tapOn("Dailog/button_no.png");
    wait(0.5);
    tapAndShoot("Common/collect_candy.png", "batch");
}

TEST_P(Gallery, Levels)
{
    launchEstablished();
    open("LevelSelectionScene");
    tapAndShoot("2", "difficulty");
    open("MainMenu");
    tapAndShoot("MainMenu/setting_button.png", "menu-switches", 2.5);
    open("LevelLayer", 14);
    shoot("level");
    tapAndShoot("pause_button.png", "level-paused", 2);
    // Nobody plays after the game goes on, and 63 seconds are enough for the level to be lost by
    // itself.
    tapAndShoot("Layers/Buttons/continue_button.png", "level-lost", 63);
    open("LevelLayer");
    EXPECT_TRUE(Pilot(*this).win());
    shoot("level-won", 2);
}

// The printed size becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores only. The same text names the folder of pictures.
INSTANTIATE_TEST_SUITE_P(, Gallery,
                         Values(kPhone, Size{1280, 800}, kTablet, Size{800, 480}, Size{1920, 1080}),
                         [](const auto& info) { return PrintToString(info.param); });

} // namespace
} // namespace lolly
