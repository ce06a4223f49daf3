// The base of tests that decorate: it finds items in the scrolling list as a child would.
#pragma once

#include "core/GameManager.h"
#include "support/GameTest.h"

namespace lolly {

class DecorationTest : public GameTest {
public:
    static constexpr char kCollect[] = "Common/collect_candy.png";
    static constexpr char kYes[] = "Dailog/button_yes.png";
    static constexpr char kNo[] = "Dailog/button_no.png";
    static constexpr char kLock[] = "Grid/lock.png";
    static constexpr int kCottonFlavor = 2;

    /// Opens the decoration screen of the flavour's line.
    void open(
        int flavor, const std::function<void()>& prepare = [] {})
    {
        launchAt(flavor == kCottonFlavor ? "CottonToppingScene" : "ToppingScene", [&] {
            gameManager().playerState.selectedFlavor = &gameManager().flavors[flavor];
            prepare();
        });
        wait(kSlideSeconds);
    }

    void chooseMode(const std::string& button)
    {
        tapOn(button);
        wait(kSlideSeconds);
    }

    /// Drags the list up, or with a negative count down, by so many rows and lets it come to rest.
    void scrollList(float rows)
    {
        const Rect panel = boxOf("Grid/grid_background.png");
        const Point from = panel.center() + Point{0, rows * panel.size.height / 10};
        down(from);
        move(from - Point{0, rows * panel.size.height * kRowShare});
        wait(0.3);
        up();
        wait(0.8);
    }

    /// Whether the whole of the item's list picture, which is square, can be seen.
    bool isInView(const Decoration& item) const
    {
        const auto found = seen(item.getGridImageName());
        return !found.empty() && found[0].box.size.height > found[0].box.size.width - 1;
    }

    /// Scrolls towards the end of the list, if need be, and taps the item.
    void pick(const Decoration& item)
    {
        for (int drags = 0; drags < 20 && !isInView(item); ++drags)
            scrollList(2);
        ASSERT_TRUE(isInView(item)) << item.getGridImageName();
        tapOn(item.getGridImageName());
        wait(0.3);
    }

    void answer(const std::string& button)
    {
        tapOn(button);
        wait(kSlideSeconds);
    }

    Point placeOf(const Decoration& item, int copy = 0) const
    {
        return centerOf(item.getInGameImageName(), copy);
    }
    bool isPlaced(const Decoration& item) const { return sees(item.getInGameImageName()); }

    /// The pixel at fractions of the background, which count from the bottom left.
    Point onBackground(float x, float y) const
    {
        const Rect box = drawn().front().box;
        return box.origin + box.size.at(x, 1 - y);
    }

private:
    static constexpr double kSlideSeconds = 1.1;
    /// A row's share of the panel's height.
    static constexpr float kRowShare = 0.214f;
};

} // namespace lolly
