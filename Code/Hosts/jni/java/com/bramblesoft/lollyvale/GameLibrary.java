package com.bramblesoft.lollyvale;

/**
 * The entries of liblollyvale.so. Call them all on the thread that launched the game. A failure is
 * thrown as an IllegalStateException.
 */
public final class GameLibrary {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private GameLibrary() {}

    /** Starts the game with a frame of that many pixels. A second call does nothing. */
    public static native void launch(
        int width, int height, boolean hasWindow, String packageDirectory, String dataDirectory);

    /** Plays and draws one frame. False once the player has quit, and by then the game is saved. */
    public static native boolean frame();

    /** The position counts frame pixels from the top left. A finger keeps its id while it is down. */
    public static native void touch(int phase, int id, float x, float y);

    public static native void backKey();

    /** Saves the game and silences it. */
    public static native void enterBackground();

    public static native void enterForeground();
}
