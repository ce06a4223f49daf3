// Plays the game at random, with several fingers, the back key, the background and a jumping clock,
// and after every event checks what must always hold.
#pragma once

#include "Loom++.h"
#include "driver/Driver.h"

#include <set>

namespace lolly {

class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver(driver), chance(seed) {}

    /// Both throw std::runtime_error, saying what is broken.
    void play(long count);
    /// Plays on until the present screen has been left.
    void leaveScreen();

    long eventCount() const { return events; }
    const std::set<std::string>& visitedScreens() const { return visited; }
    int below(int count) { return static_cast<int>(chance() % static_cast<unsigned>(count)); }

private:
    void act();
    void press(int finger);
    void useFinger();
    void scribble();
    void jumpClock();
    void leaveAndReturn();
    Point anywhere();
    Point somethingDrawn();
    bool wouldQuit(Point pixel) const;
    void countEvent();

    Driver& driver;
    std::mt19937 chance;
    long events = 0;
    std::set<std::string> visited;
};

} // namespace lolly
