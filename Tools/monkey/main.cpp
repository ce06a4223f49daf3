// lollyvale-monkey: tries to break the game. The same seed gives the same run.

#include "app/FrameSize.h"
#include "core/GameManager.h"
#include "monkey/Monkey.h"
#include "replay/Game.h"
#include "replay/Screens.h"
#include "scene/Director.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <iostream>

namespace lolly {
namespace {

constexpr long kEventsPerScreen = 400;

/// Goes round all screens, those that no player can open included, and makes sure of a way out of
/// wherever each visit ends.
void tourScreens(Driver& driver, Monkey& monkey, long events)
{
    const std::vector<std::string> names = screenNames();
    for (std::size_t visit = 0; visit < names.size() || monkey.eventCount() < events; ++visit) {
        // The candy line's steps have pictures only for the flavours that are made there.
        gameManager().playerState.selectedFlavor =
            &gameManager().flavors[std::array{0, 1, 3}[monkey.below(3)]];
        openScreen(names[visit % names.size()], 1 + monkey.below(gameManager().levelsCount));
        driver.runFrame();
        // A stay may be too short to last beyond the splash, or long enough for several screens.
        monkey.play(1 + monkey.below(2 * kEventsPerScreen));
        if (Driver::screen() != kPlainScreen)
            monkey.leaveScreen();
    }
}

int run(int argc, char** argv)
{
    Driver driver;
    std::string size = "1280x720";
    long events = 10'000;
    bool isNewPlayer = false;

    CLI::App cli("Plays Lolly Vale at random and checks what must always hold.", "lollyvale-monkey");
    cli.add_option("--size", size, "The frame in pixels")->type_name("WxH")->capture_default_str();
    cli.add_option("--seed", driver.options.seed, "For the game and the monkey")->capture_default_str();
    cli.add_option("--events", events, "At least this many")->capture_default_str();
    cli.add_flag("--new-player", isNewPlayer, "Start with the tutorial, and go only where touches lead");
    CLI11_PARSE(cli, argc, argv);

    driver.options.frameSize = parseFrameSize(size);
    Monkey monkey(driver, driver.options.seed);
    try {
        if (!isNewPlayer)
            driver.options.store["tutorial"] = "true";
        driver.launch(std::make_unique<Game>());
        while (isNewPlayer && monkey.eventCount() < events)
            monkey.leaveScreen();
        if (!isNewPlayer)
            tourScreens(driver, monkey, events);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Broken after {} events: {}\n", monkey.eventCount(), error.what());
        if (monkey.eventCount() > 0)
            fmt::print(stderr, "The screen is {}\n", Driver::screen());
        return 1;
    }
    fmt::print("{} events on {}\n", monkey.eventCount(), fmt::join(monkey.visitedScreens(), ", "));
    return 0;
}

} // namespace
} // namespace lolly

int main(int argc, char** argv)
{
    try {
        return lolly::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lollyvale-monkey: " << error.what() << '\n';
        return 2;
    }
}
