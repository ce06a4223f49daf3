// The base of tests that play the real game. Set `options` first, then launch. The game's singletons
// last as long as the process, so a process launches it once: run these tests through ctest.
#pragma once

#include "Loom++.h"
#include "scene/Layer.h"
#include "support/DrivenTest.h"

namespace lolly {

class GameTest : public DrivenTest {
public:
    /// From the splash on, as a player would. `afterLaunch` may change the game's state and run another
    /// scene.
    void launchGame(const std::function<void()>& afterLaunch = {});
    /// Opens a screen by its class name in place of the splash. `prepare` runs first, to set the game's state
    /// up.
    void launchAt(const std::string& screenName, const std::function<void()>& prepare = {}, int level = 1);
    /// Runs an empty screen in place of the splash, so that nothing plays but what the test starts.
    Layer& launchPlain();
    /// Before the launch: the store of a player who has finished the first-run tutorial.
    void skipTutorial() { options.store["tutorial"] = "true"; }

    /// What has gone to analytics: "category|action|label", and the screens' names.
    std::vector<std::string> events() const { return recorded.callsOf("GASendEvent"); }
    std::vector<std::string> reportedScreens() const { return recorded.callsOf("GASendScreenMeasure"); }
    /// The value in the save file, which is what a next launch would find.
    std::optional<std::string> saved(const std::string& key) const;
};

} // namespace lolly
