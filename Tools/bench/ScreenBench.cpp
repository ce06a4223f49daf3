// The busiest screens, each played for ten seconds, and the cost of changing between screens.

#include "base/Clock.h"
#include "bench/Stage.h"
#include "core/GameManager.h"
#include "replay/Screens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace lolly {
namespace {

// Ten seconds at 60 frames a second. measure() divides by this number, so its benchmarks must run
// exactly as many iterations, which tenSeconds() sees to.
constexpr int kFrames = 600;
constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr int kLargestLevel = 22;

double milliseconds()
{
    return SystemClock().steadySeconds() * 1000;
}

/// Returns the milliseconds until its first frame is drawn.
double open(const std::string& screen)
{
    Driver& driver = stage();
    // The clock starts after stage(), so launching the game is not counted as opening the screen.
    const double start = milliseconds();
    openScreen(screen, kLargestLevel);
    driver.runFrame();
    driver.runtime().present();
    finishDrawing();
    return milliseconds() - start;
}

void touch(TouchPhase phase, int finger, float x, float y)
{
    // x and y are fractions of the frame: 0.5 and 0.5 touch 640, 360.
    stage().runtime().touch(phase, finger, kBenchFrame.at(x, y));
}

/// `play` is given each frame's number, to queue that frame's touches.
void measure(benchmark::State& state, const std::string& screen, const std::function<void(int)>& play = {})
{
    Driver& driver = stage();
    // Opened before the loop, so building the screen is in none of the frames.
    open(screen);
    double ownWork = 0;
    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = milliseconds();
        // One time is stored per frame, so the count so far is the frame's number, from 0.
        if (play)
            play(static_cast<int>(frames.size()));
        driver.runFrame();
        // Composing is kept apart from presenting, so that the game's own work can be timed
        // without the renderer's.
        const DrawList& quads = driver.runtime().compose();
        ownWork += milliseconds() - start;
        renderer().present(quads);
        finishDrawing();
        frames.push_back(milliseconds() - start);
    }
    // Some scripts leave a finger down, which must not reach the next benchmark in the shared
    // game.
    driver.runtime().cancelTouches();
    // Had the script led to another screen, the times would belong to the wrong one.
    if (Driver::screen() != screen)
        state.SkipWithError("the screen was left");

    std::ranges::sort(frames);
    // The share of a 16.67 ms frame: 2000 ms over 600 frames is 3.33 ms each, or 20 %.
    state.counters["own_work_%"] = 100 * ownWork / kFrames / kFrameMilliseconds;
    // Of 600 sorted times this is index 594, with five at or above it.
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["rss_MB"] = residentMegabytes();
}

void titleIntro(benchmark::State& state)
{
    // The game must be running before its state is set, and the state must be set before measure()
    // opens the screen.
    stage();
    gameManager().isTitleShown = false;
    measure(state, "MainMenuScene");
}

void hub(benchmark::State& state)
{
    stage();
    gameManager().isTitleShown = true;
    measure(state, "MainMenuScene");
}

/// Six children, and five candies a second.
void restaurant(benchmark::State& state)
{
    stage();
    // The run taps 50 times, 600 / 12, and 99 is well above that.
    for (Child& child : gameManager().children) {
        child.demand = 99;
        child.favoriteCandy->transportedCount = 99;
    }
    measure(state, "RestaurantScene", [](int frame) {
        // The finger goes down and up within one frame, every twelfth frame.
        if (frame % 12 == 0)
            for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                touch(phase, 0, 0.5f, 0.5f);
    });
}

void spraying(benchmark::State& state)
{
    measure(state, "BallMakingScene", [](int frame) {
        // The finger goes down after a second and a half. From then on it moves every second
        // frame, swinging between 0.3 and 0.5 of the width about once in 126 frames.
        if (frame == 90)
            touch(TouchPhase::Began, 0, 0.5f, 0.7f);
        else if (frame % 2 == 0)
            touch(TouchPhase::Moved, 0, 0.4f + 0.1f * std::sin(static_cast<float>(frame) / 20), 0.6f);
    });
}

void decorationList(benchmark::State& state)
{
    measure(state, "ToppingScene", [](int frame) {
        // One drag a second: over steps 0 to 20 the finger goes from 0.8 to 0.4 of the height and
        // lifts. The other 39 frames have no touches.
        const int step = frame % 60;
        const float y = 0.8f - 0.02f * static_cast<float>(step);
        if (step <= 20)
            touch(step == 0   ? TouchPhase::Began
                  : step < 20 ? TouchPhase::Moved
                              : TouchPhase::Ended,
                  0, 0.3f, y);
    });
}

/// Runs and jumps to and fro. Five times a second the save file is written, as when a mission moves on.
void largestLevel(benchmark::State& state)
{
    measure(state, "LevelLayer", [](int frame) {
        // Two fingers are held from here on. The first changes sides every 20 frames, while the
        // second stays where it is.
        if (frame == 70) {
            touch(TouchPhase::Began, 0, 0.3f, 0.6f);
            touch(TouchPhase::Began, 1, 0.8f, 0.85f);
        }
        touch(TouchPhase::Moved, 0, frame / 20 % 2 == 0 ? 0.35f : 0.25f, 0.6f);
        if (frame % 12 == 0) {
            gameManager().playerState.earn(1);
            gameManager().saveRunningGame();
        }
    });
}

/// Every screen in turn, at least 200 changes after a first round that fills the caches.
void screenChanges(benchmark::State& state)
{
    const std::vector<std::string> names = screenNames();
    std::map<std::string, std::vector<double>> times;
    const auto round = [&] {
        for (const std::string& name : names) {
            // Set anew each time, so that the title state is the same whenever a screen opens.
            gameManager().isTitleShown = false;
            times[name].push_back(open(name));
            // Emptied so that what the driver records does not pile up and count as growth in
            // memory.
            stage().recorded.clear();
        }
    };
    stage();
    round();
    // Read after the first round, so the growth reported is only that of the later changes.
    const double before = residentMegabytes();
    // Whole rounds only: 30 screens would take 7 rounds, which is 210 changes.
    for ([[maybe_unused]] auto iteration : state)
        for (std::size_t changes = 0; changes < 200; changes += names.size())
            round();

    double slowest = 0;
    double slowestFirst = 0;
    for (auto& [name, each] : times) {
        // The first round's time is at the front only until the sort below.
        slowestFirst = std::max(slowestFirst, each.front());
        std::ranges::sort(each);
        // The median keeps one slow opening from deciding. The label is replaced whenever a slower
        // screen turns up, so the slowest one stays.
        if (const double median = each[each.size() / 2]; median > slowest) {
            slowest = median;
            state.SetLabel("slowest: " + name);
        }
    }
    state.counters["slowest_build_ms"] = slowest;
    state.counters["slowest_first_build_ms"] = slowestFirst;
    state.counters["rss_MB"] = residentMegabytes();
    state.counters["rss_growth_MB"] = residentMegabytes() - before;
}

void tenSeconds(benchmark::internal::Benchmark* bench)
{
    bench->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK(titleIntro)->Name("Screen/TitleIntro")->Apply(tenSeconds);
BENCHMARK(hub)->Name("Screen/Hub")->Apply(tenSeconds);
BENCHMARK(restaurant)->Name("Screen/Restaurant")->Apply(tenSeconds);
BENCHMARK(spraying)->Name("Screen/Spraying")->Apply(tenSeconds);
BENCHMARK(decorationList)->Name("Screen/DecorationList")->Apply(tenSeconds);
BENCHMARK(largestLevel)->Name("Screen/LargestLevel")->Apply(tenSeconds);
// A single iteration already holds all the changes.
BENCHMARK(screenChanges)->Name("Screen/Changes")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lolly
