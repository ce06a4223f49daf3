package hosttest;

/** Calls into the bridges; see Probe.cpp. */
final class Probe {
    static native void callEveryBridge();

    /** AdMob, then Leadbolt. */
    static native void preferBanners();

    /** A missing class, a missing method, a wrong signature and two that answer. Returns the answers' sum. */
    static native int callWhatFails();

    /** As a player finds it who has seen the title and finished the tutorial. */
    static native void openHub();

    /** Fills in the pixel at the middle of a picture; false if it is not on the screen. */
    static native boolean find(String picture, float[] pixel);

    static native void sendEventsThenSignIn(int count);
}
