/*
 * Maps class names to functions that build a scene, so that a tool can open a screen without
 * playing its way there. Full screens bring their own scene() function, while overPlainScreen()
 * wraps a popup by building a bare ColorLayer and letting a function put the popup on it.
 * screenNames() lists the keys of the table, and openScreen() looks a name up, builds the scene
 * and passes it to LoomApp::runScene(). A scene is built anew each time it is opened, not when the
 * table is made.
 */
#include "replay/Screens.h"

#include "Engine.h"
#include "bridges/BrambleHouseAdsX.h"
#include "bridges/BrambleParentalGateX.h"
#include "bridges/BramblePrivacyPolicyX.h"
#include "core/GameManager.h"
#include "core/Skyloft.h"
#include "factory/BakingScene.h"
#include "factory/BallMakingScene.h"
#include "factory/BeatingScene.h"
#include "factory/CottonToppingScene.h"
#include "factory/CuttingScene.h"
#include "factory/FlavorSelection.h"
#include "factory/FreezingScene.h"
#include "factory/IngredientScene.h"
#include "factory/PolishScene.h"
#include "factory/PopupLayer.h"
#include "factory/RollingScene.h"
#include "factory/RotateScene.h"
#include "factory/SugarScene.h"
#include "factory/ToppingScene.h"
#include "levels/LevelLayer.h"
#include "levels/LevelSelectionScene.h"
#include "levels/MainMenu.h"
#include "levels/PuffSelectionScene.h"
#include "screens/CandyStorageScene.h"
#include "screens/MainMenuScene.h"
#include "screens/MessageLayer.h"
#include "screens/MissionsScene.h"
#include "screens/PauseLayer.h"
#include "screens/RestaurantScene.h"
#include "screens/SplashScene.h"
#include "screens/StaticTutorial.h"

#include <functional>
#include <map>
#include <span>

namespace lolly {
namespace {

using SceneMaker = std::function<Scene*()>;

/// For a popup that no screen opens: `open` puts it on a plain screen.
SceneMaker overPlainScreen(const std::function<void(Layer&)>& open)
{
    // Copies `open` into the closure, which outlives this call; a captured reference could be left
    // dangling in the table.
    return [open] {
        Layer* plain = ColorLayer::create({255, 227, 243}, kOpaque);
        Scene* scene = Scene::create(plain);
        open(*plain);
        return scene;
    };
}

void showHouseAdvert(Layer& screen)
{
    // It goes on the running scene, which this one is not yet.
    screen.run([] { BrambleHouseAdsX::sharedBrambleHouseAdsX().BHA_showHouseInterstitialAd(); });
}

void showParentalGate(Layer& screen)
{
    screen.add(BrambleParentalGateX::create({}, {}));
}

void showMessage(Layer& screen)
{
    MessageLayer::create("Your candies are ready!", {})->showOn(&screen, 0);
}

void showPauseLayer(Layer& screen)
{
    PauseLayer* pause = screen.add(PauseLayer::create({}));
    // Gives the layer a button wired to its own onCrossButtonClicked(), so that a touch can reach
    // that handler.
    pause->add(Menu::create(
        {makeButton("Dailog/button_ok.png", pause->center(), [pause] { pause->onCrossButtonClicked(); })}));
}

void showItemPicker(Layer& screen)
{
    std::vector<BaseItem*> items;
    // Takes the six items at indices 2 to 7, so the list must hold at least 8: subspan() does not
    // check its range. The loop goes by reference, so the pointers lead to the manager's own items
    // and not to copies that end with each turn.
    for (Decoration& item : std::span(gameManager().flavorThreeAddOns).subspan(2, 6))
        items.push_back(&item);
    screen.add(PopupLayer::create({}, {}, items));
}

// The table is built on the first call and kept. Being a std::map, it is sorted by name, whatever
// the order of the entries below, so screenNames() gives the same order in each run and a seeded
// tour can be repeated. A new popup that has no scene of its own needs a function for
// overPlainScreen().
const std::map<std::string, SceneMaker>& screens()
{
    static const std::map<std::string, SceneMaker> table{
        {"BakingScene", BakingScene::scene},
        {"BallMakingScene", BallMakingScene::scene},
        {"BeatingScene", BeatingScene::scene},
        {"BrambleHouseAdsX", overPlainScreen(showHouseAdvert)},
        {"BrambleParentalGateX", overPlainScreen(showParentalGate)},
        {"BramblePrivacyPolicyX", overPlainScreen(BramblePrivacyPolicyX::showPrivacyPolicy)},
        {"CandyStorageScene", CandyStorageScene::scene},
        {"CottonToppingScene", CottonToppingScene::scene},
        {"CuttingScene", CuttingScene::scene},
        {"FlavorSelection", FlavorSelection::scene},
        {"FreezingScene", FreezingScene::scene},
        {"IngredientScene", IngredientScene::scene},
        {"LevelLayer", LevelLayer::scene},
        {"LevelSelectionScene", LevelSelectionScene::scene},
        {"MainMenu", MainMenu::scene},
        {"MainMenuScene", MainMenuScene::scene},
        {"MessageLayer", overPlainScreen(showMessage)},
        {"MissionsScene", MissionsScene::scene},
        {"PauseLayer", overPlainScreen(showPauseLayer)},
        {"PolishScene", PolishScene::scene},
        {"PopupLayer", overPlainScreen(showItemPicker)},
        {"PuffSelectionScene", PuffSelectionScene::scene},
        {"RestaurantScene", RestaurantScene::scene},
        {"RollingScene", RollingScene::scene},
        {"RotateScene", RotateScene::scene},
        {"SplashScene", SplashScene::scene},
        {"StaticTutorial", StaticTutorial::scene},
        {"SugarScene", SugarScene::scene},
        {"ToppingScene", ToppingScene::scene},
    };
    return table;
}

} // namespace

std::vector<std::string> screenNames()
{
    std::vector<std::string> names;
    for (const auto& [name, makeScene] : screens())
        names.push_back(name);
    return names;
}

void openScreen(const std::string& name, int level)
{
    // A scene maker takes no arguments, so the level is handed over through gameManager(), and
    // that has to happen before the maker runs.
    if (name == "LevelLayer") {
        // Level 1 is index 0. A level of 0, or one past the last, makes at() throw
        // std::out_of_range.
        gameManager().selectedLevel = &gameManager().levelsInfo.at(level - 1);
        gameManager().selectedCreature = CreatureType::Bite;
        gameManager().difficulty = Difficulty::Easy;
    }
    Skyloft::setBrambleDirector();
    // at() throws std::out_of_range for a name that is not in the table; the second pair of
    // brackets calls the maker it finds.
    LoomApp::runScene(screens().at(name)());
}

} // namespace lolly
