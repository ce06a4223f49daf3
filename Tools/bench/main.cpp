// lollyvale-bench. The launch benchmarks start this program again, as a probe that draws one frame.

#include "base/Clock.h"
#include "bench/Stage.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

namespace lolly {
namespace {

// When this is set, the program is a probe, and its value says which kind.
constexpr auto kProbeVariable = "LOLLYVALE_BENCH_PROBE";

// The least a launch can cost: a window and one cleared frame, without the game.
void drawInBareWindow()
{
    // Override priority, so that an environment variable cannot choose another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, static_cast<int>(kBenchFrame.width),
                                          static_cast<int>(kBenchFrame.height), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    finishDrawing(renderer);
}

/// Prints when the first frame was finished, and the memory in use by then.
void probe(std::string_view kind)
{
    if (kind == "game") {
        // stage() does the launching, so all of the game's start falls before the time printed
        // below.
        stage().runtime().present();
        finishDrawing();
    } else {
        drawInBareWindow();
    }
    // The plain clock reading, because the parent process subtracts its own start from it.
    fmt::print("{} {}\n", SystemClock().steadySeconds(), residentMegabytes());
}

void launch(benchmark::State& state, const char* kind)
{
    setenv(kProbeVariable, kind, 1);
    // Resolved here, since inside the shell that popen starts, /proc/self/exe would name the
    // shell.
    setenv("LOLLYVALE_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    for ([[maybe_unused]] auto iteration : state) {
        const double start = SystemClock().steadySeconds();
        // exec puts the probe in the shell's place, and the quotes keep a path with spaces whole.
        // pclose waits for the probe at the end of each iteration, so launches never overlap.
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen("exec \"$LOLLYVALE_BENCH\"", "r"), pclose);
        double end = 0;
        double megabytes = 0;
        if (!output || std::fscanf(output.get(), "%lf %lf", &end, &megabytes) != 2)
            return state.SkipWithError("the probe failed");
        // Ends at the probe's first frame, so its shutdown is not counted. UseManualTime below
        // makes this the time reported.
        state.SetIterationTime(end - start);
        state.counters["rss_MB"] = megabytes;
    }
}

BENCHMARK_CAPTURE(launch, game, "game")
    ->Name("Launch/Game")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(launch, bare, "bare")
    ->Name("Launch/Bare")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lolly

int main(int argc, char** argv)
{
    // Tested first, so that a probe spends no time on setting up benchmarks.
    if (const char* kind = std::getenv(lolly::kProbeVariable)) {
        lolly::probe(kind);
    } else {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
    }
    // Ends the game before static objects are destroyed. It does nothing if none was launched.
    lolly::closeStage();
}
