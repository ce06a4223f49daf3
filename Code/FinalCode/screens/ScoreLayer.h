// The HUD bar of the hub and the restaurant: coins, experience and the happy meter. It has the size
// of its strip and is placed by its centre.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

class ScoreLayer : public Node {
public:
    static ScoreLayer* create(bool showMap) { return make<ScoreLayer>(showMap); }
    explicit ScoreLayer(bool showMap);

    void updateXpBar(int xp, float percent, int level);
    void updateCoinsLabel(int coins);
    void updateHappyMeter(float percent);

    /// Leads to the hub; null when the bar has no map button.
    MenuItem* mapItem = nullptr;

private:
    /// The frame's centre lies `offset` of its own widths right of the icon. Returns the fill.
    ProgressTimer* addBar(const Node& icon, float offset, const std::string& frame, const std::string& fill);

    Sprite* background = nullptr;
    Label* coinsLabel = nullptr;
    Label* levelLabel = nullptr;
    Label* xpLabel = nullptr;
    ProgressTimer* xpProgress = nullptr;
    ProgressTimer* happyProgress = nullptr;
};

} // namespace lolly
