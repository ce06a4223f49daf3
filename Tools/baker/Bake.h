// Turns a folder of text sources into the package of files that a game loads.
#pragma once

#include "baker/Files.h"

namespace lolly::baker {

struct Report {
    /// Package paths, sorted.
    std::vector<std::string> baked, removed;
    /// Each names a source file and a reason.
    std::vector<std::string> errors;
};

/// Bakes what has changed since the last call. A broken source does not hold up the others.
Report bake(const fs::path& sources, const fs::path& package);

} // namespace lolly::baker
