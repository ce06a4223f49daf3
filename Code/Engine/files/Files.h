// Finds the assets of the package and the folder that the game may write to.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace engine {

class Files {
public:
    Files(std::string packageDirectory, std::string dataDirectory);

    /// A folder of the package that is searched before its root.
    void setResourceDirectory(std::string name) { resourceDirectory = std::move(name); }

    /// The full path of an asset, if the package has it.
    std::optional<std::string> find(const std::string& path) const;
    /// As find(), and the host hears once of an asset that is not there.
    std::optional<std::string> require(const std::string& path);
    std::string writablePath(const std::string& name) const;

private:
    std::string packageDirectory;
    std::string dataDirectory;
    std::string resourceDirectory;
    std::set<std::string> reportedMissing;
};

Files& files();

std::optional<std::string> readFile(const std::string& fullPath);
/// The asset path of `name`, taken as relative to the folder that `path` lies in.
std::string pathBeside(const std::string& path, const std::string& name);
/// The folder "assets" next to the running program.
std::string packageBesideProgram();

} // namespace engine
