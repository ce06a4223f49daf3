// The base of every screen but the levels. It has the furniture that screens share; each screen's
// init() sets its background and then asks for the pieces it wants.
#pragma once

#include "screens/Navigation.h"
#include "screens/Widgets.h"

namespace lolly {

class ScoreLayer;
class SettingsMenu;
class Spotlight;

class BaseScene : public Layer {
public:
    /// Parent of nearly all content, and the unit of every layout fraction.
    Sprite* background = nullptr;
    Size backgroundSize;

    virtual void nextBtnPressed();
    virtual void prevBtnPressed();
    /// Back to the hub and its music.
    virtual void onHomeButtonClicked();

protected:
    void init() override;
    void setBackground(const std::string& picture);

    /// The settings fan-out in the top left corner.
    void addBaseButtons();
    void enableMenu();
    void disableMenu();

    /// The strip in the top right corner, from the folder's cross_base.png and cross_button.png.
    Menu* addCrossButton(const std::string& folder, MenuItem::Handler handler);

    void setNavButtons(bool showNext);
    /// The step is done: brings on the next button.
    void showNextScene();

    void addProgressBar();
    void runProgressBar(float seconds, float fromPercent, float toPercent);
    /// Adds to the fill; it does not set it.
    void setProgressPercentage(float delta);

    /// A burst of stars.
    static void runParticles(Node* parent, Point point);
    /// Moves the sprite as near to the point as the box in the middle of the background allows.
    void moveInBound(Node* sprite, Point point) const;
    /// Shades the background, and what lies on it below z 12, for a result popup.
    void dimBackground();

    /// The tutorial's spotlight on a point of the background, with the arrow above or left of it.
    void showBlackLayer(Point point, bool vertical);
    void removeBlackLayer();
    /// Whether a spotlight is shown and the point of the background lies in its hole's box.
    bool isInSpotlight(Point point) const;

    /// The HUD bar, which from then on is refreshed every second.
    void addHudLayer(bool showMap);
    void updateHudBar();

    MenuItem* nextItem = nullptr;
    MenuItem* backItem = nullptr;
    Menu* navMenu = nullptr;
    ProgressTimer* progressTimer = nullptr;
    ScoreLayer* hudLayer = nullptr;

private:
    void onCameraButtonClicked();

    SettingsMenu* settingsMenu = nullptr;
    Spotlight* spotlight = nullptr;
    Sprite* emptyBar = nullptr;
};

} // namespace lolly
