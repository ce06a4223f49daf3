// Going from one screen to another, and the music that goes with it.
#pragma once

#include "Loom++.h"
#include "scene/Scene.h"

#include <string>

namespace lolly {

/// The half-second fade through white.
void fadeToScreen(Scene* scene);
void fadeToHub();
/// From a screen with music of its own: also starts the hub's tune.
void goHome();
/// Fades a sheet of white in over the screen and then calls `then`. It hides a change of the
/// director's set-up. `corner` is where the screen's camera is.
void whiteOut(Node& screen, int z, const Action& then, Point corner = {});

/// With the music switch off the tune waits, paused, for the switch to resume it.
void startMusic(const std::string& file);

} // namespace lolly
