// What lies over a level: the countdown, the keys and stars found so far, and the pause button.
#pragma once

#include "Engine.h"
#include "Loom++.h"

namespace lolly {

class LevelLayer;

class HudLayer : public Layer {
public:
    static constexpr int kKeysNeeded = 3;
    static constexpr int kTouchPriority = 0;
    /// Holds the touch controls' pictures too.
    static constexpr const char* kSheet = "Character/hud.plist";

    static HudLayer* create(int seconds, std::function<void()> onPause);
    HudLayer(int seconds, std::function<void()> onPause);

    void keyCollected(const std::string& id);
    void collectibleCollected();
    int getCollectibleCount() const { return collectibleCount; }

    void pauseTimer() { setPaused(true); }
    void resumerTimer() { setPaused(false); }

    bool ccTouchBegan(const Touch& touch) override;

private:
    void setContents();
    void addTimeLabel();
    void initiateTimer();
    void decreaseTime();
    void timeOver();
    LevelLayer& getLevelLayer() const;
    void pauseButtonCallback() const;

    int secondsLeft;
    std::function<void()> onPause;
    int keysCollected = 0;
    int collectibleCount = 0;

    Sprite* stonesBox = nullptr;
    Sprite* pauseButton = nullptr;
    Label* collectibleLabel = nullptr;
    Label* timeLabel = nullptr;
};

} // namespace lolly
