/*
 * Answers the game's host calls on a desktop: it saves photos, opens web links and tells the
 * player which services are missing. call picks the action by method name, and the outcomes worth
 * telling go through showMessageBox, which also logs them. The window, browser and frame capture
 * are reached through the Desktop passed in.
 */
#include "DesktopServices.h"

#include "base/Clock.h"

#include <fmt/chrono.h>

#include <map>
#include <ostream>

namespace lolly {
namespace {

constexpr auto kTitle = "Lolly Vale";
constexpr auto kMoreGames = "The more-games page is";

// Each phrase carries its verb, as sayNotAvailable completes it: "Leaderboards are not available
// on this computer."
const std::map<std::string_view, const char*> kNotAvailable{
    {"showScores", "Leaderboards are"},
    {"rateApp", "Rating the game is"},
    {"showMoreApps", kMoreGames},
};

std::string firstText(const HostCall& call)
{
    // No arguments, or a first one that is not a string, gives an empty text.
    const std::string* text =
        call.arguments.empty() ? nullptr : std::get_if<std::string>(call.arguments.data());
    return text ? *text : "";
}

std::filesystem::path unusedPhotoPath(const std::filesystem::path& album)
{
    // Local time to the second, with dots because some file systems forbid colons in names.
    const std::string time =
        fmt::format("{:%Y-%m-%d %H.%M.%S}", fmt::localtime(wallMicroseconds() / 1'000'000));
    std::filesystem::path path = album / (time + ".png");
    // Photos within the same second get " (2)", " (3)" and so on, so none replaces an earlier one.
    for (int number = 2; exists(path); ++number)
        path = album / fmt::format("{} ({}).png", time, number);
    return path;
}

} // namespace

// The stream is not copied, so it must outlive this object.
DesktopServices::DesktopServices(Desktop desktop, std::ostream& logStream, bool isVerbose)
    : desktop(std::move(desktop)), logStream(logStream), isVerbose(isVerbose)
{
}

std::optional<int> DesktopServices::call(const HostCall& call)
{
    // Never the arguments: some are advertising and analytics keys.
    log(LogLevel::Info, "Host call: " + call.method);

    if (call.method == "saveScreenshotToGallery")
        savePhoto(firstText(call));
    else if (call.method == "openURL")
        openLink(firstText(call));
    else if (const auto service = kNotAvailable.find(call.method); service != kNotAvailable.end())
        sayNotAvailable(service->second);
    // The answer is 0 for every method, including those that were only logged.
    return 0;
}

void DesktopServices::showMessageBox(const std::string& title, const std::string& message)
{
    log(LogLevel::Info, title + ": " + message);
    desktop.showMessageBox(title, message);
}

void DesktopServices::log(LogLevel level, const std::string& line)
{
    // Errors are written even when not verbose, and the flush keeps the last lines if the game
    // crashes.
    if (isVerbose || level == LogLevel::Error)
        logStream << line << '\n' << std::flush;
}

void DesktopServices::savePhoto(const std::string& album)
{
    // Filesystem errors derive from std::runtime_error, so a failed folder lands in the same
    // handler. The log gets the details, the player a short message.
    try {
        create_directories(desktop.picturesFolder / album);
        const std::filesystem::path path = unusedPhotoPath(desktop.picturesFolder / album);
        desktop.captureFrame().savePng(path);
        log(LogLevel::Info, "Saved the photo " + path.string());
    } catch (const std::runtime_error& error) {
        log(LogLevel::Error, error.what());
        showMessageBox(kTitle, "The photo could not be saved.");
    }
}

void DesktopServices::openLink(const std::string& url)
{
    // The only other link the game has is to a phone's app store.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        sayNotAvailable(kMoreGames);
    else if (!desktop.openUrl(url))
        showMessageBox(kTitle, "No browser could be opened for " + url);
}

void DesktopServices::sayNotAvailable(const std::string& what)
{
    showMessageBox(kTitle, what + " not available on this computer.");
}

} // namespace lolly
