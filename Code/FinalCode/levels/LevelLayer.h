// The screen on which the selected level is played, paused, won or lost, and paid out.
#pragma once

#include "Engine.h"
#include "Loom++.h"

namespace lolly {

class ControlsLayer;
class HudLayer;
class Level;

class LevelLayer : public Layer {
public:
    static constexpr const char* kDefaultLevel = "Levels/Level_11.tmx";

    /// Switches the director to the level set-up, which lasts until the screen returns to the hub.
    static Scene* scene();
    /// Fails LoomAssert unless the node is a child of a level screen.
    static LevelLayer& parentOf(const Node& node);

    /// A stored name that counts the wins. It chooses no map.
    static std::string defaultLevel() { return kDefaultLevel; }
    static std::string getCurrentLevel();
    static void setCurrentLevel(const std::string& name);
    static void incrementCurrentLevel();
    static std::string resetCurrentLevel();

    /// Builds the selected level anew; a name that is not empty makes it fade in.
    void loadLevel(const std::string& name);
    void showLevelComplete(bool isWon);
    void moveFadeLayer(Point position);
    static void playWoosh();

    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override { processTouches(touches, &LevelLayer::touchMoved); }
    void ccTouchesEnded(Touches touches) override { processTouches(touches, &LevelLayer::touchEnded); }
    void ccTouchesCancelled(Touches touches) override
    {
        processTouches(touches, &LevelLayer::touchCancelled);
    }

    Level* level = nullptr;
    HudLayer* hudLayer = nullptr;
    ControlsLayer* controlsLayer = nullptr;

protected:
    void init() override;

private:
    /// A black layer that either dims the level under an overlay or uncovers a new one.
    Layer* fade(bool isOverlay);
    void removeFadeLayer();
    Layer& showOverlay();
    void pressOverlayButton(const Node& overlay, Point location);

    void processTouches(Touches touches, void (LevelLayer::*handler)(const Touch&));
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);

    void pauseButtonCallback();
    void resumeButtonCallback();
    void levelSceneButtonCallback();
    void restartLevelButtonCallback();
    void nextLevelButtonCallback();
    static void gotoMainMenu();

    bool isLeaving = false;
};

} // namespace lolly
