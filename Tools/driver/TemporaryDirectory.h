// A fresh folder that is deleted with its owner.
#pragma once

#include <string>

namespace engine {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return folder; }
    /// Creates a file, and the folders it lies in. Returns its full path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string folder;
};

} // namespace engine
