// The player's experience: the level, and the points towards the next one.
#pragma once

namespace lolly {

struct XPClass {
    /// Far beyond play; it keeps the points needed within an int.
    static constexpr int kMaxLevel = 1'000'000;

    static constexpr int pointsNeededAt(int level) { return xpBase * xpFactor * level; }

    /// Raises at most one level; what is left over waits for the next call.
    void addXp(int points);

    int level = 1;
    int xp = 0;
    /// At least 1. `xp` can be larger.
    int xpNeeded = xpBase * xpFactor;

private:
    static constexpr int xpBase = 25;
    static constexpr int xpFactor = 8;

    void levelUp();
};

} // namespace lolly
