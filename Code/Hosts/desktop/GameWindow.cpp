/*
 * Runs the game in an SDL window. Each pass of the loop drains the event queue, lets the held keys
 * make their touches, steps and presents the runtime, and sleeps until the next frame is due.
 * Mouse, touch screen and keys all reach the runtime as touches, told apart by finger id alone.
 * Losing the focus drops every finger at once, and minimising also stops the frames until the
 * window comes back.
 */
#include "GameWindow.h"

#include "UserFolders.h"
#include "actions/Scheduler.h"
#include "audio/sdl/SdlAudio.h"
#include "files/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <thread>

namespace lolly {
namespace {

// KeyFingers takes the ids 1 and 2, so the mouse and the screen must stay clear of them.
constexpr int kMouseFinger = 0;
constexpr int kFirstScreenFinger = 10;
constexpr auto kMinimisedNap = std::chrono::milliseconds(100);

/// By their place on the keyboard, whatever its layout.
const std::map<SDL_Scancode, KeyFingers::Role> kLevelKeys{
    {SDL_SCANCODE_LEFT, KeyFingers::Role::Left},   {SDL_SCANCODE_A, KeyFingers::Role::Left},
    {SDL_SCANCODE_RIGHT, KeyFingers::Role::Right}, {SDL_SCANCODE_D, KeyFingers::Role::Right},
    {SDL_SCANCODE_UP, KeyFingers::Role::Jump},     {SDL_SCANCODE_W, KeyFingers::Role::Jump},
    {SDL_SCANCODE_SPACE, KeyFingers::Role::Jump}};

// A signal handler may do little more than set a flag of this type; run() looks at it once a pass.
volatile std::sig_atomic_t hasSignal = 0;

void catchSignals()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { hasSignal = 1; });
}

void setIcon(SDL_Window* window)
{
    const auto path = files().find("Icon@2x.png");
    // A missing or unreadable icon changes nothing. SDL copies the pixels, so the surface can go
    // at once.
    if (SDL_Surface* icon = path ? IMG_Load(path->c_str()) : nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

/// SDL has already mapped the mouse from the letterboxed window to the frame.
template <class MouseEvent>
Point pixelOf(const MouseEvent& mouse)
{
    return {static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
}

} // namespace

GameWindow::GameWindow(const WindowOptions& options)
    : frameSize(options.frameSize),
      renderer("Lolly Vale", frameSize, options.isFullscreen ? WindowMode::Fullscreen : WindowMode::Windowed),
      audio(openSdlAudio()),
      services(desktop(), std::cerr, options.isVerbose),
      runtime(
          {clock, random, renderer, *audio, services, frameSize, options.packageFolder, options.dataFolder})
{
    // A finger must not come a second time as the mouse, and the click that brings the window forward counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Or a held letter key would bring up an input method.
    SDL_StopTextInput();
}

DesktopServices::Desktop GameWindow::desktop()
{
    // `services` is built before `runtime`, so these lambdas only capture `this` and reach the
    // runtime when they are called. The pictures folder is looked up right away.
    return {.captureFrame = [this] { return renderer.capture(runtime.compose()); },
            .openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
            .showMessageBox =
                [this](const std::string& title, const std::string& message) {
                    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                             renderer.window());
                },
            .picturesFolder = picturesFolder()};
}

void GameWindow::run(std::unique_ptr<Application> application)
{
    // Ahead of the launch, so that a signal during the start-up is kept and the loop never begins.
    catchSignals();
    runtime.launch(std::move(application));
    setIcon(renderer.window());

    while (!isClosing && !hasSignal && !runtime.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // Events are still read about ten times a second here, or the one that restores the window
        // would never be seen.
        if (runtime.isInBackground()) {
            std::this_thread::sleep_for(kMinimisedNap);
            continue;
        }
        // Before the step, so that a key's touches belong to this frame.
        keyFingers.update();
        runtime.step();
        runtime.present();
        sleepUntilNextFrame();
    }
    runtime.enterBackground();
}

/// Where vsync has already used the frame up, there is nothing left to sleep.
void GameWindow::sleepUntilNextFrame()
{
    const double now = clock.steadySeconds();
    // With frames of 0.02 s and the last one due at 5.00, a call at 5.01 sets 5.02 and sleeps
    // 0.01. A call at 5.30 sets 5.30 and does not sleep, so frames lost in a stall are not made up
    // in a rush.
    nextFrameTime = std::max(nextFrameTime + kFrameSeconds, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime - now));
}

void GameWindow::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        isClosing = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            runtime.touch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                          kMouseFinger, pixelOf(event.button));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            runtime.touch(TouchPhase::Moved, kMouseFinger, pixelOf(event.motion));
        break;
    case SDL_FINGERDOWN:
        handleFinger(TouchPhase::Began, event);
        break;
    case SDL_FINGERMOTION:
        handleFinger(TouchPhase::Moved, event);
        break;
    case SDL_FINGERUP:
        handleFinger(TouchPhase::Ended, event);
        break;
    case SDL_KEYDOWN:
        handleKeyDown(event);
        break;
    case SDL_KEYUP:
        keyFingers.release(event.key.keysym.scancode);
        break;
    default:
        break;
    }
}

void GameWindow::handleWindowEvent(int change)
{
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The releases may now go to another window, which would leave a key or finger down for
        // good.
        dropFingers();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        dropFingers();
        runtime.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        runtime.enterForeground();
        break;
    default:
        break;
    }
}

void GameWindow::handleFinger(TouchPhase phase, const SDL_Event& event)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A laptop's touch pad reports fingers too, but it works as the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Takes the lowest free id: with 10 and 11 down and 10 lifted, the next finger is 10 again.
    if (phase == TouchPhase::Began) {
        int id = kFirstScreenFinger;
        while (std::ranges::any_of(fingerIds, [id](const auto& entry) { return entry.second == id; }))
            ++id;
        fingerIds.emplace(finger.fingerId, id);
    }
    // A finger that dropFingers() has forgotten finds no entry, so the rest of its slide and its
    // lift are ignored.
    if (const auto found = fingerIds.find(finger.fingerId); found != fingerIds.end())
        runtime.touch(phase, found->second, frameSize.at(finger.x, finger.y));
    if (phase == TouchPhase::Ended)
        fingerIds.erase(finger.fingerId);
}

void GameWindow::handleKeyDown(const SDL_Event& event)
{
    // A held key repeats, which would go back again and again or list the same key twice.
    if (event.key.repeat)
        return;
    if (event.key.keysym.sym == SDLK_ESCAPE)
        runtime.key(Key::Back);
    else if (const auto found = kLevelKeys.find(event.key.keysym.scancode); found != kLevelKeys.end())
        keyFingers.press(found->first, found->second);
}

void GameWindow::dropFingers()
{
    // The runtime cancels every touch below, so neither record may survive to send a move or an
    // end for one. A key that is still held must be pressed again to count.
    keyFingers.forget();
    fingerIds.clear();
    runtime.cancelTouches();
}

} // namespace lolly
