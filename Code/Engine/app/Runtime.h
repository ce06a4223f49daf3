// The engine as a host sees it: built from the five seams, then fed frames, touches and life-cycle
// events. One exists at a time; director(), audio(), files() and their like answer with its parts.
#pragma once

#include "app/Application.h"
#include "app/Host.h"
#include "audio/AudioOutput.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "input/Touch.h"
#include "render/Renderer.h"

#include <memory>
#include <string>

namespace engine {

/// The seams must outlive the runtime.
struct Platform {
    Clock& clock;
    RandomSource& random;
    Renderer& renderer;
    AudioOutput& audio;
    Host& host;
    /// In pixels; never changes.
    Size frameSize;
    std::string packageDirectory;
    std::string dataDirectory;
};

class Runtime {
public:
    explicit Runtime(const Platform& platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    void launch(std::unique_ptr<Application> application);

    /// One frame of play: input, then timers and actions for the time since the last one.
    void step();
    /// The frame as it stands, valid until the next step or call.
    const DrawList& compose();
    /// Composes the frame and shows it.
    void present();

    /// Delivered by the next step. `pixel` counts from the frame's top left.
    void touch(TouchPhase phase, int id, Point pixel);
    void key(Key key);
    void cancelTouches();

    /// A second call in a row does nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const;
    /// The game has quit, and has entered the background so that it is saved. The host ends.
    bool hasEnded() const;

    struct Parts;

private:
    std::unique_ptr<Parts> parts;
};

} // namespace engine
