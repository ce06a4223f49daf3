package com.bramblesoft.lollyvale;

import static hosttest.Calls.note;

/** Links, message boxes and the log. */
public final class GameActivity {
    public static void openURL(String link) { note(link); }
    public static void showMessageBox(String title, String message) { note(title, message); }
    public static void log(String line) { note(line); }
    public static void logError(String line) { note(line); }
}
