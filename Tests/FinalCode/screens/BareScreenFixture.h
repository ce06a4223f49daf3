// Runs the game on an empty screen whose furniture a test can ask for piece by piece.
#pragma once

#include "LoomApp.h"
#include "core/GameManager.h"
#include "screens/BaseScene.h"
#include "support/GameTest.h"

namespace lolly {

// Republishes members of BaseScene as public, so that a test can call them from outside on the
// stage.
class BareScreen : public Screen<BareScreen, BaseScene> {
public:
    using BaseScene::addBaseButtons, BaseScene::disableMenu, BaseScene::enableMenu;
    using BaseScene::addHudLayer, BaseScene::moveInBound, BaseScene::setNavButtons, BaseScene::showNextScene;
    using BaseScene::addProgressBar, BaseScene::progressTimer, BaseScene::runProgressBar;
    using BaseScene::isInSpotlight, BaseScene::removeBlackLayer, BaseScene::showBlackLayer;
    using BaseScene::setProgressPercentage;

protected:
    void init() override
    {
        BaseScene::init();
        setBackground("0_MainMenuScene/background.png");
    }
};

class BareScreenFixture : public GameTest {
protected:
    static constexpr auto kClick = "Sounds/click.wav";

    void SetUp() override
    {
        // The stage is made inside the launch callback, because it needs a running game. The title
        // is marked as shown beforehand, so a test that goes on to the hub does not meet it.
        launchGame([this] {
            gameManager().isTitleShown = true;
            stage = BareScreen::create();
            LoomApp::runScene(Scene::create(stage));
        });
        waitForScreen("BareScreen");
        // Forgets what the launch recorded, so tests can compare whole lists.
        recorded.clear();
    }

    // Belongs to the running scene, so it must not be used once a test has left for another
    // screen.
    BareScreen* stage = nullptr;
};

} // namespace lolly
