// What nearly every screen needs of the engine. Scroll views, render textures, tile maps, files
// and audio are included where they are used.
#pragma once

#include "actions/Actions.h"
#include "base/Log.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "widgets/Label.h"
#include "widgets/Menu.h"
#include "widgets/ParticleSystem.h"
#include "widgets/ProgressTimer.h"
