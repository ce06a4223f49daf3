package com.bramblesoft.AdNetworks;

import static hosttest.Calls.note;

/** The ad handler: the callbacks that the library exports, and the methods that it calls. */
public final class AdsHandler {
    public static native void interstitialFailedToLoad(int network, String placement);
    public static native void bannerFailedToLoad(int network);
    public static native void bannerLoaded(int network);
    public static native void rewardUser();
    public static native void showNativeMessageBox(String title, String message);

    public static void GAStartServices(String trackingId) { note(trackingId); }
    public static void GASendScreenMeasure(String screen) { note(screen); }
    public static void GASendEvent(String category, String action, String label) {
        note(category, action, label);
    }
    public static void BN_setupLocalNotifications(String title, String message, int seconds) {
        note(title, message, seconds);
    }
    public static void rateApp(String text) { note(text); }
    public static void saveScreenshotToGallery(String album) { note(album); }
    public static int NetworkIsPresent() { note(); return 2; }
    public static void postFBStory(String text) { note(text); }
    public static void adcolonyInitialize(String appId) { note(appId); }
    public static void adMobPresentInterstaial() { note(); }
    public static void adMobInitializeBanner(String unitId) { note(unitId); }
    public static void adMobHideBanner() { note(); }
    public static void startAirPushSmartAds() { note(); }
    public static void flurryAdsInitializeAds() { note(); }
    public static void flurryAdsFetchAdsForSpace(String space) { note(space); }
    public static void flurryAdsDisplayAdsForSpace(String space) { note(space); }
    public static void flurryStartSession(String key) { note(key); }
    public static void flurryLogEvent(String name) { note(name); }
    public static void initHZInterstitial(String tag, int id) { note(tag, id); }
    public static void showHZInterstitial(String tag) { note(tag); }
    public static void initHZIncentivizedAd() { note(); }
    public static void showHZIncentivizedAd() { note(); }
    public static void IM_InitInterstitial(String appId, long slot) { note(appId, slot); }
    public static void startLeadBoltServices(String section) { note(section); }
    public static void hideLeadBoltBannerAd() { note(); }
    public static void initializePHInterstial(String placement) { note(placement); }
    public static void initStartAppInterstitial() { note(); }
    public static void showStartAppInterstitial() { note(); }
    public static void initializeVungle(String appId) { note(appId); }
    public static void playVungleAd() { note(); }
    public static void playIncentivizedVungleAd() { note(); }
}
