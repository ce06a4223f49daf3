/*
 * Makes a folder with a unique name in the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "driver/TemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() : folder(fs::temp_directory_path() / "lollyvale-XXXXXX")
{
    // mkdtemp() replaces the X's in place, so `folder` then holds the real path.
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("Cannot create " + folder);
}

TemporaryDirectory::~TemporaryDirectory()
{
    // Collects the error, since an exception must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string TemporaryDirectory::write(const std::string& name, const std::string& content) const
{
    const fs::path file = fs::path(folder) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace engine
