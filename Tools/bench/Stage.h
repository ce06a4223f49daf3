// The one running game that all benchmarks share, on the real renderer, and a way past the engine
// to the SDL renderer under it.
#pragma once

#include "Loom++.h"
#include "driver/Driver.h"

struct SDL_Renderer;

namespace lolly {

inline constexpr Size kBenchFrame{1280, 720};

/// Launched on first use, with the tutorial done.
Driver& stage();
void closeStage();

SDL_Renderer* sdl();
/// OpenGL rasterises on threads of its own; reading a pixel back waits for them.
void finishDrawing(SDL_Renderer* renderer = sdl());
double residentMegabytes();

} // namespace lolly
