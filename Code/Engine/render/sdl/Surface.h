// Between SDL's surfaces and the engine's bitmaps.
#pragma once

#include "render/Bitmap.h"

#include <SDL.h>

#include <memory>

namespace engine {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

inline SurfacePtr ownSurface(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

/// Takes any pixel format, with straight alpha.
Bitmap toBitmap(SDL_Surface& surface);

} // namespace engine
