// The title that opens a run: a sky above the hub's map, where the clouds part before the logo and
// from which the view pans down.
#pragma once

#include "screens/Widgets.h"

#include <functional>

namespace lolly {

class TitleIntro : public Sprite {
public:
    /// Stands the title on the map's top edge and lowers the map out of view. `onEnd` comes when
    /// the map is back in place.
    static void play(Node& map, std::function<void()> onEnd);

    explicit TitleIntro(std::function<void()> onEnd);

private:
    void startSequence();
    void startParallax();
    void liftFog();

    std::function<void()> onEnd;
    Sprite* titleLogo = nullptr;
    Sprite* fogLayer = nullptr;
    std::vector<Sprite*> clouds;
};

} // namespace lolly
