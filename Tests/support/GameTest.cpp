/*
 * Starts the game at the point a test needs. The launches all go through launchGame(), which hands
 * Game a callback, and that callback picks the first screen.
 */
#include "support/GameTest.h"

#include "files/UserDefaults.h"
#include "replay/Game.h"
#include "replay/Screens.h"
#include "scene/Director.h"

namespace lolly {

void GameTest::launchGame(const std::function<void()>& afterLaunch)
{
    // The flag is static, so it outlives the fixture and catches a second launch from another test
    // in the process.
    static bool hasLaunched = false;
    if (std::exchange(hasLaunched, true))
        throw std::logic_error("The game has run in this process before; ctest gives each test its own");
    launch(std::make_unique<Game>(afterLaunch));
}

void GameTest::launchAt(const std::string& screenName, const std::function<void()>& prepare, int level)
{
    launchGame([&] {
        // An empty std::function throws when called, hence the check.
        if (prepare)
            prepare();
        // Comes after prepare(), so the screen is built from the state that was set up.
        openScreen(screenName, level);
    });
}

Layer& GameTest::launchPlain()
{
    launchGame([] { LoomApp::runScene(Scene::create(Layer::create())); });
    return director().runningScene()->screen();
}

std::optional<std::string> GameTest::saved(const std::string& key) const
{
    const std::string& folder = options.dataDirectory.empty() ? temporary.path() : options.dataDirectory;
    // Parses the file afresh, so a value that the game holds only in memory is not found.
    return UserDefaults(folder + "/save.xml").find(key);
}

} // namespace lolly
