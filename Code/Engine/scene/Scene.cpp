/*
 * Makes the scene as large as the director's window and adds the screen layer to it.
 */
#include "scene/Scene.h"

#include "scene/Director.h"

namespace engine {

Scene::Scene(Layer* screen) : screenLayer(screen)
{
    setSize(director().windowSize());
    add(screen);
}

} // namespace engine
