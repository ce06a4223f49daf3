// The host's game services: signing in and the leaderboards.
#pragma once

#include "bridges/HostMethods.h"

#include <string>

namespace lolly {

class GameCenter {
public:
    static void signIn() { signInJni(); }
    static bool showScores() { return showScoresJni(); }
    static void postScore(const std::string& board, int score) { postScoreJni(board.c_str(), score); }
};

} // namespace lolly
