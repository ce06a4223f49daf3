// The desktop program's window: it turns events into touches, keys and life-cycle calls, and paces
// the frames.
#pragma once

#include "DesktopServices.h"
#include "KeyFingers.h"
#include "app/Runtime.h"
#include "render/sdl/SdlRenderer.h"

#include <map>

union SDL_Event;

namespace lolly {

struct WindowOptions {
    Size frameSize;
    bool isFullscreen = false;
    bool isVerbose = false;
    std::string packageFolder;
    std::string dataFolder;
};

class GameWindow {
public:
    /// Throws std::runtime_error with a line for the user when no window can be opened.
    explicit GameWindow(const WindowOptions& options);

    /// Plays until the window is closed, a signal comes or the game quits, and enters the background.
    void run(std::unique_ptr<Application> application);

private:
    DesktopServices::Desktop desktop();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int change);
    void handleFinger(TouchPhase phase, const SDL_Event& event);
    void handleKeyDown(const SDL_Event& event);
    void dropFingers();
    void sleepUntilNextFrame();

    Size frameSize;
    SystemClock clock;
    SystemRandom random;
    SdlRenderer renderer;
    std::unique_ptr<AudioOutput> audio;
    DesktopServices services;
    Runtime runtime;
    KeyFingers keyFingers{runtime};

    /// The touch screen's ids, which can be any 64 bits, and the small ones that the game is given.
    std::map<std::int64_t, int> fingerIds;
    double nextFrameTime = 0;
    bool isClosing = false;
};

} // namespace lolly
