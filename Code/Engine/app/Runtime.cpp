/*
 * Owns the engine's parts and drives them for a host. The constructor publishes the parts through
 * one pointer, which audio(), director() and the other free functions at the end read. After
 * launch(), each step() delivers queued input, advances the director and changes scenes, while
 * compose() and present() draw the result. In the background, input is dropped and step() only
 * keeps its clock up to date.
 */
#include "app/Runtime.h"

#include "audio/Audio.h"
#include "files/Files.h"
#include "files/UserDefaults.h"
#include "input/TouchDispatcher.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "render/Typesetter.h"
#include "scene/Director.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Members are built in this order and destroyed in reverse: `files` and `audio` need `platform`,
// and `input` needs `director`.
struct Runtime::Parts {
    explicit Parts(Platform seams) : platform(std::move(seams)) {}

    Platform platform;
    Files files{platform.packageDirectory, platform.dataDirectory};
    // Empty until the constructor has published the parts.
    std::optional<UserDefaults> store;
    Audio audio{platform.audio};
    Typesetter typesetter;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    Director director{platform.frameSize};
    TouchDispatcher input{director};
    std::unique_ptr<Application> application;
    DrawList quads;
    double lastStepTime = 0;
    bool isInBackground = false;
};

namespace {

/// A stall, such as a message box or a laptop's sleep, costs the game no more than this.
constexpr double kLongestFrameSeconds = 0.25;

Runtime::Parts* currentParts = nullptr;

Runtime::Parts& current()
{
    if (!currentParts)
        throw std::logic_error("The engine is used without a Runtime");
    return *currentParts;
}

} // namespace

Runtime::Runtime(const Platform& platform) : parts(std::make_unique<Parts>(platform))
{
    // The new parts are not published yet, so throwing here leaves the first runtime in place.
    if (currentParts)
        throw std::logic_error("There is a Runtime already");
    currentParts = parts.get();
    // Last, because a damaged save is reported through the log.
    parts->store.emplace(parts->files.writablePath("save.xml"));
}

Runtime::~Runtime()
{
    // The pointer is cleared last, so that code run by this teardown can still reach the engine.
    // The application outlives the stage and the frame pool's contents.
    parts->input.cancelAll();
    parts->director.clearStage();
    drainFramePool();
    parts->application.reset();
    currentParts = nullptr;
}

void Runtime::launch(std::unique_ptr<Application> application)
{
    parts->application = std::move(application);
    parts->application->onLaunch();
    parts->director.changeScenes();
    // Read after launching, so that the time spent loading is not charged to the first frame.
    parts->lastStepTime = parts->platform.clock.steadySeconds();
}

void Runtime::step()
{
    const double now = parts->platform.clock.steadySeconds();
    // The time is stored even when the step returns early below, so a pause does not build up. A
    // gap of 3 seconds counts as 0.25.
    const double seconds = std::min(now - std::exchange(parts->lastStepTime, now), kLongestFrameSeconds);
    if (parts->isInBackground || !parts->director.areFramesRunning() || hasEnded())
        return;

    parts->input.deliverQueued();
    parts->director.advance(seconds);
    // Cancelled before the change, so that no touch carries over from one scene to the next.
    if (parts->director.isChangingScene())
        parts->input.cancelAll();
    const bool hasSceneLeft = parts->director.changeScenes();
    drainFramePool();
    // Comes after the pool is drained, since what the pool held could still be using textures.
    if (hasSceneLeft)
        parts->textures.dropUnused();
    // Quitting takes the same way as being sent to the background, so onBackground() runs before
    // the host ends.
    if (hasEnded())
        enterBackground();
}

const DrawList& Runtime::compose()
{
    // The list is reused, so a reference from an earlier call shows the new frame.
    parts->quads.clear();
    parts->director.draw(parts->quads);
    return parts->quads;
}

void Runtime::present()
{
    parts->platform.renderer.present(compose());
}

void Runtime::touch(TouchPhase phase, int id, Point pixel)
{
    if (!parts->isInBackground)
        parts->input.queueTouch(phase, id, pixel);
}

void Runtime::key(Key key)
{
    if (!parts->isInBackground)
        parts->input.queueKey(key);
}

void Runtime::cancelTouches()
{
    parts->input.cancelAll();
}

void Runtime::enterBackground()
{
    // The flag is set before anything else, so a call from within onBackground() returns here.
    if (std::exchange(parts->isInBackground, true))
        return;
    cancelTouches();
    parts->platform.audio.setSuspended(true);
    if (parts->application)
        parts->application->onBackground();
}

void Runtime::enterForeground()
{
    if (!std::exchange(parts->isInBackground, false))
        return;
    // The host may have made no steps in the meantime, and the time away must not count as play.
    parts->lastStepTime = parts->platform.clock.steadySeconds();
    parts->platform.audio.setSuspended(false);
    if (parts->application)
        parts->application->onForeground();
}

bool Runtime::isInBackground() const
{
    return parts->isInBackground;
}

bool Runtime::hasEnded() const
{
    return parts->director.hasEnded();
}

// clang-format off
Audio& audio() { return current().audio; }
Director& director() { return current().director; }
Files& files() { return current().files; }
Host& host() { return current().platform.host; }
Renderer& renderer() { return current().platform.renderer; }
SpriteFrameCache& spriteFrameCache() { return current().spriteFrames; }
TextureCache& textureCache() { return current().textures; }
Typesetter& typesetter() { return current().typesetter; }
// value() throws while the store is still being built in the constructor.
UserDefaults& userDefaults() { return current().store.value(); }
std::int64_t wallMicroseconds() { return current().platform.clock.wallMicroseconds(); }
std::uint32_t randomBits() { return current().platform.random.next(); }
// clang-format on

} // namespace engine
