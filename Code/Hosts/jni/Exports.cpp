// What Java calls: the host's entries and the ad handler's callbacks. Docs/java-host.md describes them.
#include "JavaHost.h"
#include "JavaStrings.h"
#include "app/Runtime.h"
#include "audio/sdl/SdlAudio.h"
#include "bridges/BrambleAdServiceX.h"
#include "core/Skyloft.h"
#include "render/sdl/SdlRenderer.h"

#include <atomic>
#include <filesystem>

namespace lolly {
namespace {

/// The engine on its real seams.
struct HostedGame {
    HostedGame(JNIEnv& env, Size frame, WindowMode mode, const std::string& package, const std::string& data)
        : env(env),
          host(env),
          renderer("Lolly Vale", frame, mode),
          runtime({clock, random, renderer, *audio, host, frame, package, data})
    {
    }

    JNIEnv& env;
    JavaHost host;
    SystemClock clock;
    SystemRandom random;
    SdlRenderer renderer;
    // Members are built in the order they stand here, whatever the constructor's list says, so the
    // audio is open before the runtime's initialiser reads `*audio`. It must stay above `runtime`.
    std::unique_ptr<AudioOutput> audio = openSdlAudio();
    Runtime runtime;
};

/// Never freed: the game logs through the JVM, which is gone when static objects are destroyed.
std::atomic<HostedGame*> game = nullptr;

/// No C++ exception may cross into the JVM.
template <class Body>
void guarded(JNIEnv* env, const Body& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        // JNI forbids FindClass while a Java exception is pending, so an older one gives way to
        // this. ThrowNew only marks the new one, which Java sees once the native method returns.
        // If the class is not found, that failure is what Java sees instead.
        env->ExceptionClear();
        if (jclass type = env->FindClass("java/lang/IllegalStateException"))
            env->ThrowNew(type, error.what());
    }
}

/// Before the launch nothing happens.
template <class Body>
void withGame(JNIEnv* env, const Body& body)
{
    guarded(env, [&] {
        HostedGame* const launched = game;
        if (!launched)
            return;
        // JNI gives each thread its own environment, so another pointer means another thread. The
        // check keeps the game on one thread without a lock.
        if (env != &launched->env)
            throw std::logic_error("The game must be called on the thread that launched it");
        body(launched->runtime);
    });
}

template <class Body>
void withAdverts(JNIEnv* env, const Body& body)
{
    // Goes through withGame() for its launch and thread checks; the runtime itself is not needed.
    withGame(env, [&](Runtime&) { body(BrambleAdServiceX::sharedBrambleAdServiceX()); });
}

void launch(JNIEnv& env, Size frame, WindowMode mode, const std::string& package, const std::string& data)
{
    // The checks and the constructor come before `game` is set, so a failure in them leaves it
    // null and Java may launch again.
    if (frame.width < 1 || frame.height < 1)
        throw std::runtime_error("The frame has no size");
    if (!std::filesystem::is_directory(package))
        throw std::runtime_error("The asset package is not at '" + package + "'");
    std::filesystem::create_directories(data);
    // Set before the start-up runs, because a host may report a failed advert from inside the request.
    game = new HostedGame(env, frame, mode, package, data);
    game.load()->runtime.launch(std::make_unique<Skyloft>());
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_bramblesoft_lollyvale_GameLibrary_launch(JNIEnv* env, jclass, jint width,
                                                                         jint height, jboolean hasWindow,
                                                                         jstring packageDirectory,
                                                                         jstring dataDirectory)
{
    // A second launch is ignored, without an exception.
    if (game)
        return;
    guarded(env, [&] {
        launch(*env, {static_cast<float>(width), static_cast<float>(height)},
               hasWindow ? WindowMode::Windowed : WindowMode::Offscreen,
               fromJava(*env, packageDirectory).value_or(""), fromJava(*env, dataDirectory).value_or(""));
    });
}

JNIEXPORT jboolean JNICALL Java_com_bramblesoft_lollyvale_GameLibrary_frame(JNIEnv* env, jclass)
{
    // Stays false when there is no game or the step throws, so the caller is told to stop then
    // too.
    bool goesOn = false;
    withGame(env, [&](Runtime& runtime) {
        SdlRenderer::dropWindowEvents();
        runtime.step();
        goesOn = !runtime.hasEnded();
        // The step that ends the game also sends it to the background, so its picture is not
        // presented. While Java has the game in the background, a frame is still stepped but not
        // shown.
        if (!goesOn)
            runtime.enterBackground();
        if (!runtime.isInBackground())
            runtime.present();
    });
    return goesOn;
}

JNIEXPORT void JNICALL Java_com_bramblesoft_lollyvale_GameLibrary_touch(JNIEnv* env, jclass, jint phase,
                                                                        jint id, jfloat x, jfloat y)
{
    withGame(env, [&](Runtime& runtime) {
        // The cast would take any number, so the range is checked first. This relies on Cancelled
        // being the last phase and on Java numbering them in the same order.
        if (phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled))
            throw std::out_of_range("No such touch phase");
        // Nothing is scaled here: x and y must already be in frame pixels, as the desktop window
        // gives them.
        runtime.touch(static_cast<TouchPhase>(phase), id, {x, y});
    });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_lollyvale_GameLibrary_backKey(JNIEnv* env, jclass)
{
    // The same key that Escape gives on the desktop.
    withGame(env, [](Runtime& runtime) { runtime.key(Key::Back); });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_lollyvale_GameLibrary_enterBackground(JNIEnv* env, jclass)
{
    withGame(env, [](Runtime& runtime) { runtime.enterBackground(); });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_lollyvale_GameLibrary_enterForeground(JNIEnv* env, jclass)
{
    withGame(env, [](Runtime& runtime) { runtime.enterForeground(); });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_AdNetworks_AdsHandler_interstitialFailedToLoad(JNIEnv* env,
                                                                                           jclass,
                                                                                           jint network,
                                                                                           jstring placement)
{
    // An advert may fail while the game is still inside the request for it, so this can run within
    // the launch. What it throws goes to the Java caller, and if that lets it through,
    // JavaHost::call() clears it.
    withAdverts(env, [&](BrambleAdServiceX& adverts) {
        adverts.BAS_InterstitialFailedToLoad(AdNetwork{network}, fromJava(*env, placement).value_or(""));
    });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_AdNetworks_AdsHandler_bannerFailedToLoad(JNIEnv* env, jclass,
                                                                                     jint network)
{
    withAdverts(env, [&](BrambleAdServiceX& adverts) { adverts.BAS_BannerFailedToLoad(AdNetwork{network}); });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_AdNetworks_AdsHandler_bannerLoaded(JNIEnv* env, jclass,
                                                                               jint network)
{
    // An ad library that reports on a thread of its own must hand over to the game's thread first,
    // or the caller gets an IllegalStateException.
    withAdverts(env, [&](BrambleAdServiceX& adverts) { adverts.BAS_BannerLoaded(AdNetwork{network}); });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_AdNetworks_AdsHandler_rewardUser(JNIEnv* env, jclass)
{
    withAdverts(env, [](BrambleAdServiceX& adverts) { adverts.BAS_RewardUser(); });
}

JNIEXPORT void JNICALL Java_com_bramblesoft_AdNetworks_AdsHandler_showNativeMessageBox(JNIEnv* env, jclass,
                                                                                       jstring title,
                                                                                       jstring message)
{
    withAdverts(env, [&](BrambleAdServiceX& adverts) {
        // Null strings stay apart from empty ones here, while a null placement above becomes
        // empty.
        adverts.BAS_showNativeMessageBox(fromJava(*env, title), fromJava(*env, message));
    });
}

} // extern "C"

} // namespace lolly
