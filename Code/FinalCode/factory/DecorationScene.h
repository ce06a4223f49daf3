// What the last screens of the two factory lines share: mode buttons, the list of the current mode,
// buying locked items, dragging what has been placed, and collecting the batch.
#pragma once

#include "core/DataProvider.h"
#include "factory/FactoryScreen.h"

#include <functional>
#include <map>

namespace lolly {

class ToppingGridLayer;

class DecorationScene : public FactoryScreen {
public:
    /// A purchase lasts for one visit: what was bought is locked again.
    ~DecorationScene() override;

    /// Opens a mode's list. Each screen has its own mode codes.
    void setMode(int code);

    void ccTouchesBegan(Touches touches) override;
    void ccTouchesMoved(Touches touches) override;
    void ccTouchesEnded(Touches) override { draggedItem = nullptr; }
    void ccTouchesCancelled(Touches) override { draggedItem = nullptr; }

protected:
    /// Places are fractions of the background.
    struct Layout {
        std::string background;
        /// Holds the circles that mark the mode buttons.
        std::string folder;
        Point list;
        /// How far to the left a decoration can be dragged.
        float dragLimit;
    };

    struct Mode {
        Decorations* items;
        /// May be empty.
        std::string voiceOver;
        /// Puts a picture of the list on the candy and returns the sprite that shows it.
        std::function<Sprite*(const std::string& picture)> setSelected;
    };

    static constexpr Point kCollectPlace{0.85f, 0.13f};

    explicit DecorationScene(Layout layout) : layout(std::move(layout)) {}
    void init() override;

    void addMode(int code, Mode mode) { modes.emplace(code, std::move(mode)); }
    void addModeButton(int code, const std::string& picture, Point fractions);
    /// For kinds of which there is one: the first pick makes the sprite, later ones change its picture.
    static Sprite* showOnly(Sprite*& sprite, const std::string& picture, Node* parent, Point fractions,
                            int z = 0);

    /// What can be dragged; a touch takes the first that it hits. Null entries are passed over.
    virtual std::vector<Sprite*> draggables() const = 0;
    /// Switches all buttons and the list off or on, for a dialog or the result.
    virtual void setInputEnabled(bool isEnabled);

    /// Credits the batch, by means of the two steps below.
    virtual void bookBatch() = 0;
    static void storeCandies();
    static void payPlayer();

private:
    struct Circles {
        Sprite* selected;
        Sprite* plain;
    };

    void addCollectButton();
    void addCoins();
    void enableButton();
    void addGrid();
    void itemSelectedCallBack(Decoration& item);
    void disableTouches() { setInputEnabled(false); }
    void enableNoTouches() { setInputEnabled(true); }
    void enableYesTouches(Decoration& boughtItem);
    void decorateWith(const Decoration& item);
    void mapButtonClicked();

    const Layout layout;
    std::map<int, Mode> modes;
    std::map<int, Circles> modeCircles;
    int decorationMode = 0;
    std::vector<Decoration*> boughtItems;
    /// Owned, since another finger's pick may replace it.
    Ref<Sprite> draggedItem;

    Menu* categoryMenu = nullptr;
    Menu* collectMenu = nullptr;
    ToppingGridLayer* grid = nullptr;
    Label* coinsLabel = nullptr;
};

} // namespace lolly
