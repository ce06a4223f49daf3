/*
 * Looks up assets in the package, builds paths in the data folder and reads whole files.
 */
#include "files/Files.h"

#include "app/Host.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

Files::Files(std::string packageDirectory, std::string dataDirectory)
    : packageDirectory(std::move(packageDirectory)), dataDirectory(std::move(dataDirectory))
{
}

std::optional<std::string> Files::find(const std::string& path) const
{
    // With an error code, a folder that cannot be read counts as a miss instead of throwing.
    std::error_code ignored;
    // The resource directory comes first, so its files hide those of the same name in the root.
    for (const std::string& folder : {packageDirectory + '/' + resourceDirectory, packageDirectory})
        if (const fs::path candidate = fs::path(folder) / path; fs::is_regular_file(candidate, ignored))
            return candidate.string();
    return std::nullopt;
}

std::optional<std::string> Files::require(const std::string& path)
{
    auto found = find(path);
    // insert() succeeds only for a path not yet in the set, which keeps the report to one per
    // path. The search itself is repeated on each call.
    if (!found && reportedMissing.insert(path).second)
        host().reportMissingAsset(path);
    return found;
}

std::string Files::writablePath(const std::string& name) const
{
    return fs::path(dataDirectory) / name;
}

std::optional<std::string> readFile(const std::string& fullPath)
{
    const std::ifstream file(fullPath, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, not nullopt.
    content << file.rdbuf();
    return std::move(content).str();
}

std::string pathBeside(const std::string& path, const std::string& name)
{
    // "maps/cave.tmx" with "../tiles/a.png" gives "tiles/a.png".
    return (fs::path(path).parent_path() / name).lexically_normal();
}

std::string packageBesideProgram()
{
    std::error_code ignored;
    // On Linux this link names the running binary, so the working directory does not matter.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

} // namespace engine
