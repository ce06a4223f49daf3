// lollyvale-replay: plays the real game from a script, with no window and on a virtual clock.

#include "app/FrameSize.h"
#include "replay/Game.h"
#include "replay/Screens.h"
#include "replay/Script.h"
#include "replay/Transcript.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace lolly {
namespace {

constexpr int kBadInput = 2;
constexpr int kLevelCount = 22;

// Sets up the driver, launches the game and runs the script to its end. Options must be filled in
// before launch; errors leave as exceptions for main to report.
int replay(int argc, char** argv)
{
    auto ownedTranscript = std::make_unique<Transcript>();
    // Ownership moves into the driver on the next line, so this reference is kept for the close()
    // call at the end.
    Transcript& transcript = *ownedTranscript;
    Driver driver(std::move(ownedTranscript));
    Driver::Options& options = driver.options;
    std::string size = "1280x720";
    std::vector<std::string> settings;
    std::string screen;
    int level = 1;
    std::string scriptPath;

    CLI::App cli("Plays Lolly Vale from a script, with no window and on a virtual clock.",
                 "lollyvale-replay");
    cli.add_option("--size", size, "The frame in pixels")->type_name("WxH")->capture_default_str();
    cli.add_option("--data-dir", options.dataDirectory,
                   "Where the store is kept, instead of a temporary folder");
    cli.add_option("--seed", options.seed, "For the random source");
    cli.add_option("--epoch", options.epoch, "The wall clock at launch, in seconds")
        ->check(CLI::Range(0.0, 1e11));
    // One value per --set, so in "--set a=1 run.txt" the script path isn't taken as a second
    // setting. Repeat the flag for more.
    cli.add_option("--set", settings, "Writes a store key before the launch")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    cli.add_option("--screen", screen, "Opens this screen in place of the splash")
        ->check(CLI::IsMember(screenNames()));
    cli.add_option("--level", level, "The level for LevelLayer")->check(CLI::Range(1, kLevelCount));
    cli.add_option("script", scriptPath, "The commands; standard input if left out")
        ->check(CLI::ExistingFile);
    // Only --help and the like are handled here, printing their text and returning success. Other
    // parse errors derive from std::runtime_error and reach main, which returns kBadInput.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    }

    options.hasPixels = true;
    options.frameSize = parseFrameSize(size);
    for (const std::string& setting : settings) {
        // Splits at the first '=', so "a=b=c" stores "b=c" under "a", and "a=" stores an empty
        // value.
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos)
            throw std::runtime_error("--set takes KEY=VALUE, not '" + setting + "'");
        options.store[setting.substr(0, equals)] = setting.substr(equals + 1);
    }

    driver.launch(std::make_unique<Game>([&] {
        if (!screen.empty())
            openScreen(screen, level);
    }));
    std::ifstream file(scriptPath);
    // Without a path the file stream stays unopened and commands come from standard input.
    runScript(scriptPath.empty() ? std::cin : file, driver);
    // The driver is destroyed on return, so log lines from its teardown stay out of the output.
    transcript.close();
    return 0;
}

} // namespace
} // namespace lolly

int main(int argc, char** argv)
{
    try {
        return lolly::replay(argc, argv);
    } catch (const std::runtime_error& error) {
        std::cerr << "lollyvale-replay: " << error.what() << '\n';
        return lolly::kBadInput;
    }
}
