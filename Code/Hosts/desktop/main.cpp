// lollyvale: the game in a desktop window.

#include "DataFolderLock.h"
#include "GameWindow.h"
#include "UserFolders.h"
#include "app/FrameSize.h"
#include "core/Skyloft.h"
#include "files/Files.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace lolly {
namespace {

int play(int argc, char** argv)
{
    // The command line writes straight into these fields, so what is set here stays unless an
    // option replaces it.
    WindowOptions options{.packageFolder = packageBesideProgram(), .dataFolder = defaultDataFolder()};
    std::string size = "1280x720";

    CLI::App cli("Lolly Vale: make candies, carry them through the vale and feed them to the children.",
                 "lollyvale");
    cli.add_option("--size", size, "The frame in pixels")->type_name("WxH")->capture_default_str();
    cli.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    cli.add_option("--data-dir", options.dataFolder, "Where the game is saved")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_flag("--verbose", options.isVerbose, "Write the game's log to standard error");
    cli.set_version_flag("--version", "Lolly Vale " LOLLYVALE_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // `--help` and `--version` land here: they print and give exit code 0. A mistake on the
        // command line is no Success and goes on to main().
        return cli.exit(request);
    }
    options.frameSize = parseFrameSize(size);

    if (!std::filesystem::is_directory(options.packageFolder + "/Images"))
        throw std::runtime_error("The assets are missing from " + options.packageFolder +
                                 "; ./play.sh builds them");
    // The lock is a named object and the window a temporary, so the window is gone before the lock
    // is. All of run() happens under it.
    const DataFolderLock lock(options.dataFolder);
    GameWindow(options).run(std::make_unique<Skyloft>());
    return 0;
}

} // namespace
} // namespace lolly

int main(int argc, char** argv)
{
    // A bad option, missing assets or a window that cannot open all end here, as one line and exit
    // code 1.
    try {
        return lolly::play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lollyvale: " << error.what() << '\n';
        return 1;
    }
}
