// The native half of hosttest.Probe.
#include "JavaStrings.h"
#include "bridges/BrambleAdServiceX.h"
#include "bridges/BrambleNotificationsX.h"
#include "bridges/BrambleReachabilityX.h"
#include "bridges/FacebookX.h"
#include "bridges/GameCenter.h"
#include "bridges/GoogleAnalyticsX.h"
#include "bridges/RateX.h"
#include "bridges/ScreenshotX.h"
#include "bridges/networks/FlurryX.h"
#include "bridges/networks/TapjoyX.h"
#include "core/GameManager.h"
#include "render/Canvas.h"
#include "screens/MainMenuScene.h"

#include <jni.h>

using namespace lolly;

extern "C" {

// Goes through the bridges with fixed arguments, so that the Java side can compare what arrives
// with what was sent.
JNIEXPORT void JNICALL Java_hosttest_Probe_callEveryBridge(JNIEnv*, jclass)
{
    BrambleAdServiceX& adverts = BrambleAdServiceX::sharedBrambleAdServiceX();
    // Codes run from 1 up to `StartApp`, so a network numbered after it would need the bound
    // moved. Each one is set as the only network before anything is shown, which makes that code
    // alone answer for the placement.
    for (int code = 1; code <= static_cast<int>(AdNetwork::StartApp); ++code) {
        for (const char* placement : {kPlacementGameStart, kPlacementGameIncentive}) {
            adverts.setNetworks(placement, {AdNetwork{code}});
            adverts.BAS_InitInterstitial(placement);
            adverts.BAS_ShowInterstitial(placement);
        }
        adverts.setBannerNetworks({AdNetwork{code}});
        adverts.BAS_ShowBanner();
        adverts.BAS_HideBanner();
    }
    adverts.BAS_CB_ShowMoreApps();
    adverts.BAS_RewardUser();

    GoogleAnalyticsX::GA_sendScreenMeasurement("Hub");
    GoogleAnalyticsX::GA_sendEvent("category", "action", "");
    // The answers go back as scores, so that the Java side sees what arrived.
    GameCenter::postScore("shown", GameCenter::showScores());
    GameCenter::postScore("network", BrambleReachabilityX::ReturnNetworkStatus());
    BrambleNotificationsX::BN_setupLocalNotifications("title", "message", 86460);
    RateX::rateApp("");
    ScreenshotX::saveScreenshotToGallery("album", 1280, 720);
    FacebookX::FB_postWithLatestImage("story");
    FlurryX::startSession("key");
    FlurryX::logEvent("event");
    TapjoyX::requestTapjoyConnect("id", "secret");
    openURL("https://example.com");
    logError("error");
}

// Two networks are given in order of preference, unlike the single ones in `callEveryBridge`.
JNIEXPORT void JNICALL Java_hosttest_Probe_preferBanners(JNIEnv*, jclass)
{
    BrambleAdServiceX::sharedBrambleAdServiceX().setBannerNetworks({AdNetwork::AdMob, AdNetwork::Leadbolt});
}

// Calls a class that does not exist, a method that does not exist and a real method with an
// integer argument, then two ordinary bridges. The answers are added up, so the Java side gets a
// single number, and reaching the return at all shows that no call ended the process.
JNIEXPORT jint JNICALL Java_hosttest_Probe_callWhatFails(JNIEnv*, jclass)
{
    return callHost("no/such/Class", "method", {"text"}, HostResult::Int) +
           callHost(kAdsHandlerClass, "noSuchMethod", {"text"}, HostResult::Boolean) +
           callHost(kAdsHandlerClass, "rateApp", {1}) + BrambleReachabilityX::ReturnNetworkStatus() +
           GameCenter::showScores();
}

// The flags are set and the tutorial finished before the scene is made, so the hub is built for a
// player who is past the lessons.
JNIEXPORT void JNICALL Java_hosttest_Probe_openHub(JNIEnv*, jclass)
{
    GameManager& game = gameManager();
    game.isTitleShown = game.isRestaurantTutorialDone = game.isFactoryTutorialDone =
        game.isTeleportTutorialDone = true;
    game.finishTutorial();
    director().replaceScene(MainMenuScene::scene());
}

// Draws the running scene into a list of quads and looks there for a sprite showing the named
// picture. The first match in drawing order wins, and its centre goes into `pixel`, which needs
// room for two floats. Without a match the array is left as it was and the answer is false.
JNIEXPORT jboolean JNICALL Java_hosttest_Probe_find(JNIEnv* env, jclass, jstring picture, jfloatArray pixel)
{
    const std::string name = fromJava(*env, picture).value();
    DrawList quads;
    director().runningScene()->visit(Canvas(quads, director().frameSize(), director().windowSize()));
    // The cast gives null for quads that come from other kinds of node, and those are passed over.
    for (const Quad& quad : quads)
        if (const auto* sprite = dynamic_cast<const Sprite*>(quad.source);
            sprite && sprite->frame().name == name) {
            const Point middle = Rect::around(quad.corners).center();
            // The temporary array lives until the end of this statement, long enough for JNI to
            // copy both floats.
            env->SetFloatArrayRegion(pixel, 0, 2, std::array{middle.x, middle.y}.data());
            return true;
        }
    return false;
}

// The sign-in is always the last call, so the Java side can tell whether order is kept behind a
// run of events. A count of zero still signs in.
JNIEXPORT void JNICALL Java_hosttest_Probe_sendEventsThenSignIn(JNIEnv*, jclass, jint count)
{
    for (int i = 0; i < count; ++i)
        GoogleAnalyticsX::GA_sendEvent("category", "action", "label");
    GameCenter::signIn();
}

} // extern "C"
