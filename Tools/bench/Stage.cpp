/*
 * Holds the one game the benchmarks share and measures the process around it. The first call of
 * stage() launches it, and later calls return the same Driver until closeStage() destroys it.
 */
#include "bench/Stage.h"

#include "render/sdl/SdlRenderer.h"
#include "replay/Game.h"

#include <SDL.h>
#include <unistd.h>

#include <fstream>

namespace lolly {
namespace {

std::unique_ptr<Driver> shared;

} // namespace

Driver& stage()
{
    if (!shared) {
        shared = std::make_unique<Driver>();
        // The options are filled in before launch(), so the game starts with them.
        shared->options.frameSize = kBenchFrame;
        shared->options.hasPixels = true;
        shared->options.store["tutorial"] = "true";
        shared->launch(std::make_unique<Game>());
    }
    return *shared;
}

void closeStage()
{
    shared.reset();
}

SDL_Renderer* sdl()
{
    // Throws std::bad_cast if another kind of renderer is in use.
    return dynamic_cast<SdlRenderer&>(renderer()).handle();
}

void finishDrawing(SDL_Renderer* renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

double residentMegabytes()
{
    double allPages = 0;
    double residentPages = 0;
    // Both fields count pages: 10000 resident pages of 4096 bytes make 40.96 MB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace lolly
