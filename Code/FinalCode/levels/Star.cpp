/*
 * Takes the star out of play, then reports it to the HUD.
 */
#include "levels/Star.h"

#include "levels/HudLayer.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"

namespace lolly {

void Star::attackedBy(LevelObject&)
{
    vanish();
    getLevel().getLevelLayer().hudLayer->collectibleCollected();
}

} // namespace lolly
