package com.android.googleplayservices;

import static hosttest.Calls.note;

/** Signing in and the leaderboards. */
public final class GameCenter {
    public static void signIn() { note(); }
    public static boolean showScores() { note(); return true; }
    public static void postScore(String board, int score) { note(board, score); }
}
