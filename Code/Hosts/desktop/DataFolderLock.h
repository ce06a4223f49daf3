// Keeps a second copy of the game off a data folder, so that two cannot overwrite each other's save.
// The system lifts the lock when the process ends, however it ends.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace lolly {

class DataFolderLock {
public:
    /// Creates the folder. Throws std::runtime_error with a line for the user if it is in use or unusable.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, std::fclose};
};

} // namespace lolly
