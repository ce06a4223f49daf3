// Plays the level on screen with two fingers. It watches where the creature is and how fast it goes,
// and changes nothing but by touch.
#pragma once

#include "Loom++.h"
#include "driver/Driver.h"
#include "support/Routes.h"

#include <gtest/gtest.h>

namespace lolly {

class LevelLayer;
class Player;

class Pilot {
public:
    explicit Pilot(Driver& driver) : driver(driver) {}

    /// Follows the route of the selected level, and succeeds if that wins it.
    testing::AssertionResult win();
    /// Waits until the controls listen, and lifts its fingers afterwards. Stops early when the level ends.
    testing::AssertionResult follow(const Route& route);

    static LevelLayer& screen();
    static Player& player();
    /// The creature's centre in tiles from the map's top left.
    static Point place();
    /// In frame pixels.
    static Point dragStart();
    static Point jumpButton();

private:
    bool reach(Waypoint waypoint);
    bool waitOutTeleport();
    void takeOff();
    void steerToward(float column, bool isUrgent);
    static bool isStanding();
    static bool isPlaying();

    Driver& driver;
};

} // namespace lolly
