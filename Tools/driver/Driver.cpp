/*
 * Runs an engine frame by frame on a clock that moves only on request. start() prepares the
 * renderer, clock, random seed and data folder, then builds the Runtime on top of them; launch()
 * adds the application. Touches and keys go to the Runtime and are followed by a frame, so
 * drawn(), screen() and capture() show the state after the input. Frames, input and capture need
 * start() or launch() first.
 */
#include "driver/Driver.h"

#include "files/Files.h"
#include "files/UserDefaults.h"
#include "render/null/NullRenderer.h"
#include "render/sdl/SdlRenderer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "widgets/Label.h"

#include <cxxabi.h>

#include <filesystem>

namespace engine {
namespace {

constexpr double kFramesPerSecond = 60;

// Rounds to the nearest frame: 0.1 s is 6 frames, and 0.005 s, which is 0.3 of a frame, is none.
long framesIn(double seconds)
{
    return std::lround(seconds * kFramesPerSecond);
}

} // namespace

// Members are set up in the order of their declaration, so `recorded` binds to the object before
// the pointer to it is moved away.
Driver::Driver(std::unique_ptr<Recorder> recorder) : recorded(*recorder), ownedRecorder(std::move(recorder))
{
}

Driver::~Driver() = default;

void Driver::start()
{
    // Lets a caller start(), prepare the store or nodes, and launch() later. Changed options take
    // effect only after a stop().
    if (running)
        return;
    if (options.hasPixels)
        drawing = std::make_unique<SdlRenderer>("", options.frameSize, WindowMode::Offscreen);
    else
        drawing = std::make_unique<NullRenderer>();
    // shiftWall() adds to the offset, so without this reset a restart would pile the epoch on the
    // old time.
    clock = {};
    clock.shiftWall(options.epoch);
    random.seed(options.seed);

    const std::string data = options.dataDirectory.empty() ? temporary.path() : options.dataDirectory;
    const std::string package =
        options.packageDirectory.empty() ? packageBesideProgram() : options.packageDirectory;
    std::filesystem::create_directories(data);
    running = std::make_unique<Runtime>(
        Platform{clock, random, *drawing, recorded, recorded, options.frameSize, package, data});
    for (const auto& [key, value] : options.store)
        userDefaults().setString(key, value);
    userDefaults().flush();
}

void Driver::launch(std::unique_ptr<Application> application)
{
    start();
    running->launch(std::move(application));
}

void Driver::stop()
{
    // The Runtime was given a reference to the renderer, so it has to go first.
    running.reset();
    drawing.reset();
}

void Driver::runFrame()
{
    clock.advance(1 / kFramesPerSecond);
    running->step();
}

void Driver::wait(double seconds)
{
    for (long frames = framesIn(seconds); frames > 0; --frames)
        runFrame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, double limitSeconds)
{
    // Tests before the first frame and after each one. With a limit of 0.05 s, 3 frames run and
    // the condition is tested 4 times before the answer is false.
    for (long frames = framesIn(limitSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        runFrame();
    }
    return true;
}

void Driver::touch(TouchPhase phase, int finger, Point pixel)
{
    // Kept for up() and cancel(), which act where the finger was last seen.
    fingers[finger] = pixel;
    running->touch(phase, finger, pixel);
    runFrame();
}

void Driver::tap(Point pixel)
{
    // A finger of its own, so that a tap does not disturb one that is being held.
    constexpr int kTappingFinger = 1000;
    // Goes past touch(), so that press and release share a single frame.
    running->touch(TouchPhase::Began, kTappingFinger, pixel);
    touch(TouchPhase::Ended, kTappingFinger, pixel);
}

void Driver::back()
{
    running->key(Key::Back);
    runFrame();
}

void Driver::drag(Point from, Point to, int frames)
{
    down(from);
    for (int frame = 1; frame <= frames; ++frame)
        move(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    up();
}

std::string Driver::screen()
{
    const Scene* scene = director().shownScene();
    if (!scene)
        return {};
    const Layer& layer = scene->screen();
    const std::unique_ptr<char, void (*)(void*)> qualified(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = qualified.get();
    // "lolly::LevelLayer" gives "LevelLayer". Without a colon, npos + 1 wraps round to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

std::vector<Drawn> Driver::drawn() const
{
    std::vector<Drawn> all;
    for (const Quad& quad : running->compose()) {
        const Rect whole = Rect::around(quad.corners);
        const Rect box = quad.clip ? quad.clip->intersection(whole) : whole;
        if (const auto* label = dynamic_cast<const Label*>(quad.source))
            all.push_back({{}, label->text(), box, quad.opacity, label});
        else if (const auto* sprite = dynamic_cast<const Sprite*>(quad.source))
            all.push_back({sprite->frame().name, {}, box, quad.opacity, sprite});
    }
    return all;
}

Bitmap Driver::capture() const
{
    return drawing->capture(running->compose());
}

} // namespace engine
