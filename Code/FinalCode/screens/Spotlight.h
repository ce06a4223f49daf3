// The tutorials' way of pointing: darkness with one hole in it, and an arrow that nods at the hole.
// It takes no touches.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

inline constexpr auto kTutorialArrowPicture = "Tutorial/tutorial_arrow.png";
inline constexpr auto kTutorialShadePicture = "Tutorial/black_layer_dark.png";
/// The turn that makes the arrow's picture point down.
inline constexpr float kArrowDownDegrees = 110;

class Spotlight : public Node {
public:
    /// Covers `area` from the parent's origin. The arrow is above the point when `vertical`, else left of it.
    static Spotlight* create(Size area, Point point, bool vertical)
    {
        return make<Spotlight>(area, point, vertical);
    }
    Spotlight(Size area, Point point, bool vertical);

    Rect hole() const { return holeBox; }

private:
    void addArrow(Point point, bool vertical);

    Rect holeBox;
};

} // namespace lolly
