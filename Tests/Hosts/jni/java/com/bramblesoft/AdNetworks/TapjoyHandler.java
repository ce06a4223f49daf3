package com.bramblesoft.AdNetworks;

import static hosttest.Calls.note;

/** Nothing in the game calls this one yet. */
public final class TapjoyHandler {
    public static void requestTapjoy(String appId, String secret) { note(appId, secret); }
}
