// Works the factory's steps through touches, as a player would.
#pragma once

#include "support/GameTest.h"

namespace lolly {

inline constexpr char kNextButton[] = "BaseScene/button_next.png";
inline constexpr char kBackButton[] = "BaseScene/button_back.png";

class Confectioner {
public:
    explicit Confectioner(GameTest& test) : test(test) {}

    /// From the flavour selection to the decoration screen of that flavour's line.
    void makeUpToDecoration(int flavor);
    /// From a decoration screen to the result popup.
    void collect();
    /// From the result popup to the hub, with a random prize on the way.
    void openLuckyBox();
    /// Does the work of the step on screen, until its next button shows.
    void finishStep();
    /// Taps a button that leads to another screen, and waits for the fade.
    void leaveBy(const std::string& button);

    /// Waits for a tool to arrive and puts a finger on it.
    void take(const std::string& picture);
    /// Moves that finger to and fro about a pixel, once a frame.
    void rub(Point pixel, int moves);
    /// The first picture to be seen whose path holds `part`; empty if there is none.
    std::string pictureWith(const std::string& part) const;

private:
    void rubUntilDone(const std::string& tool, const std::string& work);
    void pourIngredients();
    void cutCircles();

    GameTest& test;
};

} // namespace lolly
