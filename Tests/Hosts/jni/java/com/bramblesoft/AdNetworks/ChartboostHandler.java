package com.bramblesoft.AdNetworks;

import static hosttest.Calls.note;

/** Interstitials and the page of other games. */
public final class ChartboostHandler {
    public static void setAppId(String id) { note(id); }
    public static void setAppSignature(String signature) { note(signature); }
    public static void startSession() { note(); }
    public static void cacheInterstitial(String location) { note(location); }
    public static void showInterstitial(String location) { note(location); }
    public static void cacheMoreApps() { note(); }
    public static void showMoreApps() { note(); }
}
