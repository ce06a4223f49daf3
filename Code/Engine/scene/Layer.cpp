/*
 * Starts a layer window-sized, cornered at its position, with a central anchor.
 */
#include "scene/Layer.h"

#include "scene/Director.h"

namespace engine {

Layer::Layer()
{
    setSize(director().windowSize());
    setAnchor(kCenter);
    setPlacedByAnchor(false);
}

} // namespace engine
