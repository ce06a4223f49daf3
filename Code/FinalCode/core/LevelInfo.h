// One platformer level: its map, its countdowns and the player's best.
#pragma once

#include <string>

namespace lolly {

enum class Difficulty { Easy = 1, Medium, Hard };

struct LevelInfo {
    int countdownSeconds(Difficulty difficulty) const
    {
        switch (difficulty) {
        case Difficulty::Easy:
            return easyTime;
        case Difficulty::Medium:
            return mediumTime;
        case Difficulty::Hard:
            return hardTime;
        }
        return 100;
    }

    std::string mapFile;
    bool isLocked = false;
    /// The most stars collected in one win.
    int starsCount = 0;
    /// In seconds.
    int easyTime = 0;
    int mediumTime = 0;
    int hardTime = 0;
};

} // namespace lolly
