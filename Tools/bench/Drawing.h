// The benchmarks' way past the engine to the renderer under it.
#pragma once

#include "render/sdl/SdlRenderer.h"

#include <SDL.h>

namespace engine {

inline SDL_Renderer* sdl()
{
    return static_cast<SdlRenderer&>(renderer()).handle();
}

/// OpenGL rasterises on threads of its own; reading a pixel back waits for them.
inline void finishDrawing()
{
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(sdl(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

} // namespace engine
