// The base of tests that play a small map drawn as text.
#pragma once

#include "core/GameManager.h"
#include "core/Mission.h"
#include "levels/Level.h"
#include "levels/LevelLayer.h"
#include "levels/Player.h"
#include "support/GameTest.h"
#include "support/Pilot.h"

namespace lolly {

class LevelTest : public GameTest {
protected:
    /// One character to a cell: # ground, P player, C chest, * star, ~ lava, 0 to 2 keys, K a key
    /// without an ID, a and b a pair of portals, x a portal that leads nowhere.
    using Rows = std::vector<std::string>;

    /// Returns once the controls listen.
    void play(const Rows& rows, const std::function<void()>& prepare = {});
    /// Returns the file's full path.
    std::string writeMap(const Rows& rows) const;
    /// `body` is what the root dictionary holds. Returns the name to ask for.
    std::string writeProfile(const std::string& body) const;

    static Level& level() { return *Pilot::screen().level; }
    static Player& player() { return Pilot::player(); }
    /// A mission that counts events of one name from now on.
    static const Mission& watch(const std::string& eventName);

    /// Puts finger 0 down and drags it by a share of the frame's width.
    void steer(float share);
    void holdJump() { down(Pilot::jumpButton(), 1); }
    void pause() { tapOn("pause_button.png"); }
    void press(const std::string& button) { tapOn("Layers/Buttons/" + button + ".png"); }
    bool hasWon() const { return sees("Layers/Buttons/next_level.png"); }
    bool hasLost() const;

    static constexpr float kShortDrag = 0.05f;
    static constexpr float kLongDrag = 0.15f;
    static const Rows kMeadow;

    /// TMX property elements.
    std::string mapProperties = R"(<property name="music" value="Sounds/bgm_level.wav"/>)";
    std::string layerProperties = R"(<property name="solid" value="1"/>)";
};

} // namespace lolly
