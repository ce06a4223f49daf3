/*
 * Works out folders from the environment, with fixed places under the home folder to fall back on.
 * For pictures the variable beats user-dirs.dirs, which beats ~/Pictures.
 */
#include "UserFolders.h"

#include <cstdlib>
#include <fstream>

namespace lolly {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* name, const fs::path& fallback)
{
    // An empty variable counts as unset.
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

fs::path home()
{
    return fromEnvironment("HOME", ".");
}

} // namespace

fs::path defaultDataFolder()
{
    return fromEnvironment("XDG_DATA_HOME", home() / ".local/share") / "lollyvale";
}

fs::path picturesFolder()
{
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    fs::path folder = home() / "Pictures";
    std::ifstream settings(fromEnvironment("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kSetting))
            continue;
        // `XDG_PICTURES_DIR="$HOME/Bilder"` gives `$HOME/Bilder`, and so Bilder in the home
        // folder. The file is read to its end, so the last such line counts.
        const std::string value = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        folder = value.starts_with(kHome) ? home() / value.substr(kHome.size()) : fs::path(value);
    }
    return fromEnvironment("XDG_PICTURES_DIR", folder);
}

} // namespace lolly
