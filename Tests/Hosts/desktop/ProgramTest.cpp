// The real program, in a real window under Xvfb.

#include "support/Shell.h"

#include <gmock/gmock.h>

namespace lolly {
namespace {

using namespace testing;

/// Bash for a script that has the game on screen. A second launch is past the first-run markers.
constexpr auto kWindowTools = R"bash(
set -e
trap 'kill $game $server 2>/dev/null || true; cat log' EXIT
retry() { for _ in $(seq 1200); do "$@" && return; sleep 0.1; done; echo "gave up on: $*"; return 1; }
logged() { grep -q "$1" log; }
picture() { md5sum <Xvfb_screen0; }
differs_from() { [ "$(picture)" != "$1" ]; }

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir . -nolisten tcp 3>display 2>/dev/null &
server=$!
retry test -s display
export DISPLAY=:$(cat display) SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR=$PWD/pictures

lollyvale-replay --data-dir data --set tutorial=true --epoch "$(date +%s)" </dev/null >/dev/null
lollyvale --data-dir data --verbose 2>log &
game=$!
retry logged "LoomApp launched"
window=$(xdotool search --sync --name "Lolly Vale")
xdotool windowfocus "$window"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
)bash";

// `MatchesRegex` has to match the whole output, so a second line, or a line without the program's
// name in front, fails the case.
TEST(ProgramTest, WhatCannotWorkIsOneLineAndAFailure)
{
    // Each command builds its own obstacle: `cp` takes the program away from its assets, `flock`
    // holds the lock while the game starts, and `touch` puts a file where the data folder should
    // be.
    const std::pair<const char*, const char*> cases[] = {
        {"lollyvale --size 12", "not a size"},
        {"lollyvale --sparkles", "--sparkles"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER lollyvale --data-dir data", "No display"},
        {"cp $(which lollyvale) . && ./lollyvale --data-dir data", "assets are missing"},
        {"mkdir data && flock data/lock lollyvale --data-dir data", "already running"},
        {"touch data && lollyvale --data-dir data", "Cannot use the data folder"}};
    for (const auto& [command, reason] : cases) {
        const ShellResult result = runShell(command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.output, AllOf(MatchesRegex("lollyvale: [^\n]*\n"), HasSubstr(reason)));
    }
    EXPECT_THAT(runShell("lollyvale --version && lollyvale --help"),
                FieldsAre(0, AllOf(StartsWith("Lolly Vale 1."), HasSubstr("--fullscreen"))));
}

// The script repeats each click until its effect shows in the log or the save, as a real window
// gives no moment at which it is sure to be ready. The purchase is saved at once, but the created
// candies must be missing from the save until SIGTERM arrives and present afterwards. The `||
// exit` is needed because `set -e` ignores a failing command that starts with `!`. `wait` returns
// the game's own status, so an unclean end fails the script too.
TEST(ProgramTest, TheWindowDrawsTakesClicksAndSavesWhenItIsTold)
{
    // The window is made narrow first, so the clicks only land if they pass through the letterbox.
    const ShellResult result = runShell(std::string(kWindowTools) + R"bash(
first=$(picture)
retry differs_from "$first"
xdotool windowsize --sync "$window" 640 720

storage_is_open() { click 253 317; [ "$(grep -c GASendScreenMeasure log)" -ge 2 ]; }
retry storage_is_open
has_bought() { click 160 337; grep -q 'key="C3M0Cur" value="[1-9]' data/save.xml; }
retry has_bought

! grep -q 'key="c_created_0" value="[1-9]' data/save.xml || exit
kill -TERM $game
wait $game
grep -q 'key="c_created_0" value="[1-9]' data/save.xml
)bash");
    // The exit trap prints the game's log, which is how its lines come to be in the output.
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, AllOf(HasSubstr("goes to background"), HasSubstr("exited cleanly")));
}

} // namespace
} // namespace lolly
