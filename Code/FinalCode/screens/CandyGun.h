// The restaurant's candy dispenser. It sweeps its parent from side to side, a little faster with each
// crossing, and shows the candy it is loaded with.
#pragma once

#include "screens/Widgets.h"

namespace lolly {

struct Candy;

class CandyGun : public Sprite {
public:
    /// The player's XP level sets the speeds.
    static CandyGun* create(int level) { return make<CandyGun>(level); }
    explicit CandyGun(int level);

    /// Sets off from the right end of the sweep.
    void startSweeping();
    void load(const Candy& candy);

private:
    void moveGunLeft();
    void moveGunRight();
    void crossTo(float widthFraction, const Action& then);

    /// Points a second.
    float gunSpeed;
    float gunMaxSpeed;
    float gunSpeedStep;
    Sprite* gunCandy = nullptr;
};

} // namespace lolly
