// Keys that stand in for the two fingers of a level. They make ordinary touches, and only while the
// level's controls listen, so a key never presses a button of another screen.
#pragma once

#include "Loom++.h"
#include "app/Runtime.h"

namespace lolly {

class KeyFingers {
public:
    enum class Role { Left, Right, Jump };

    explicit KeyFingers(Runtime& runtime) : runtime(runtime) {}

    /// `key` tells apart the keys that share a role.
    void press(int key, Role role);
    void release(int key);
    /// For when the runtime has cancelled every finger.
    void forget();
    /// Queues the touches for the coming frame.
    void update();

private:
    struct HeldKey {
        int key;
        Role role;
        /// A tap between two frames still counts for one.
        bool isNew = true;
        bool isReleased = false;
    };

    void steer(float direction);
    void holdJump(bool isWanted);
    void touch(TouchPhase phase, int finger, Point fractions);

    Runtime& runtime;
    /// In the order they were pressed.
    std::vector<HeldKey> held;
    /// How far the steering finger has gone, in window widths; 0 while it is up.
    float dragLength = 0;
    bool isJumpDown = false;
};

} // namespace lolly
