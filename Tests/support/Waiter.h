// Serves in the restaurant through touches, as a player would. Children and candies count from 0.
#pragma once

#include "support/GameTest.h"

namespace lolly {

inline constexpr char kCandyGun[] = "RestaurantScene/machine.png";

class Waiter {
public:
    explicit Waiter(GameTest& test) : test(test) {}

    void select(int candy);
    /// Waits until the gun passes over the pixel column, and taps.
    void dropAt(float x);
    /// Drops the selected candy over the middle of the child's face.
    void dropOn(int child) { dropAt(faceOf(child).box.center().x); }
    /// Selects the child's favourite, drops it and waits for it to land.
    void feed(int child);
    Drawn faceOf(int child) const;

    /// From the first line of the lesson to the moment when a tap drops the candy.
    void hearLesson();
    /// The whole lesson, ending on the hub.
    void takeLesson();

    static constexpr double kFallSeconds = 0.65;
    static constexpr int kLessonChild = 4;

private:
    GameTest& test;
};

/// Waits for a tutorial's line that begins so, and taps it away.
void hear(GameTest& test, const std::string& beginning);

} // namespace lolly
