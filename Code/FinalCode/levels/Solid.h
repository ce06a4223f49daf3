// A fixed object one tile large that the player passes through and sets off.
#pragma once

#include "levels/LevelObject.h"

namespace lolly {

class Solid : public LevelObject {
public:
    void addFixturesToBody() override { addRectangularFixtureToBody(0.5f, 0.5f, false); }

protected:
    void addSprite() override { sprite = add(spriteOfFrame("animation", 0)); }

    /// Gone for the player at once, so that it cannot count twice, and from the level after this step.
    void vanish()
    {
        setIsSolid(false);
        removeFromLevel();
    }
};

} // namespace lolly
