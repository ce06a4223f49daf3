// Plays an application as a host would, with no window, on a virtual clock and through real touch
// dispatch. Positions are frame pixels from the top left.
#pragma once

#include "app/Runtime.h"
#include "driver/Recorder.h"
#include "driver/SeededRandom.h"
#include "driver/TemporaryDirectory.h"
#include "driver/VirtualClock.h"

#include <functional>

namespace engine {

class Node;

/// A sprite or a label as the player sees it.
struct Drawn {
    /// The path or frame name that the game asked for; empty for a label.
    std::string picture;
    std::string text;
    /// Upright, and cut to the scroll view it lies in.
    Rect box;
    int opacity = 0;
    /// Valid until the next frame.
    const Node* node = nullptr;
};

class Driver {
public:
    struct Options {
        Size frameSize{1280, 720};
        std::uint32_t seed = 1;
        /// The wall clock at the start, in seconds.
        double epoch = 1'700'000'000;
        /// Written to the store before the launch.
        std::map<std::string, std::string> store;
        /// Empty for a temporary folder.
        std::string dataDirectory;
        /// Empty for the assets beside the program.
        std::string packageDirectory;
        /// The real renderer, which capture() and saveScreenshot() need.
        bool hasPixels = false;
    };

    explicit Driver(std::unique_ptr<Recorder> recorder = std::make_unique<Recorder>());
    virtual ~Driver();

    /// Starts the engine with `options`, which is enough for nodes and the store to be used.
    void start();
    /// Starts the engine, if need be, and launches the application on it.
    void launch(std::unique_ptr<Application> application);
    /// Ends the engine without entering the background.
    void stop();
    Runtime& runtime() const { return *running; }

    void runFrame();
    void wait(double seconds);
    /// False when the condition did not come to hold in time.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// The wall clock moves and no frame runs.
    void away(double seconds) { clock.shiftWall(seconds); }

    /// Each of these runs one frame.
    void tap(Point pixel);
    void down(Point pixel, int finger = 0) { touch(TouchPhase::Began, finger, pixel); }
    void move(Point pixel, int finger = 0) { touch(TouchPhase::Moved, finger, pixel); }
    void up(int finger = 0) { touch(TouchPhase::Ended, finger, fingers[finger]); }
    void cancel(int finger = 0) { touch(TouchPhase::Cancelled, finger, fingers[finger]); }
    void back();
    /// Down, a move in each of `frames` frames, and up.
    void drag(Point from, Point to, int frames = 10);
    void enterBackground() const { running->enterBackground(); }
    void enterForeground() const { running->enterForeground(); }

    /// The class of the screen on show, without its namespace.
    static std::string screen();
    /// Every visible sprite and label, in drawing order.
    std::vector<Drawn> drawn() const;
    Bitmap capture() const;
    void saveScreenshot(const std::string& path) const { capture().savePng(path); }

    Options options;
    /// Holds the store unless the options name another folder.
    TemporaryDirectory temporary;
    VirtualClock clock;
    SeededRandom random;
    /// Everything the game has played, logged and asked of its host.
    Recorder& recorded;

private:
    void touch(TouchPhase phase, int finger, Point pixel);

    std::unique_ptr<Recorder> ownedRecorder;
    std::unique_ptr<Renderer> drawing;
    std::unique_ptr<Runtime> running;
    std::map<int, Point> fingers;
};

} // namespace engine
