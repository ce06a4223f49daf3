/*
 * Opens a lock file in the folder and holds an exclusive lock on it for as long as the object
 * lives.
 */
#include "DataFolderLock.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace lolly {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // "e" keeps the lock from a browser that the game starts.
    file.reset(error ? nullptr : std::fopen((folder / "lock").c_str(), "ae"));
    if (!file)
        throw std::runtime_error("Cannot use the data folder " + folder.string() + ": " +
                                 (error ? error.message() : std::strerror(errno)));
    // Does not wait for the lock. Only a lock held elsewhere stops the start; after another flock
    // error the game goes on without one.
    if (flock(fileno(file.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Lolly Vale is already running on " + folder.string());
}

} // namespace lolly
