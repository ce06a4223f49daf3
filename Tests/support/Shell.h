// Running the project's programs from a test.
#pragma once

#include <string>

namespace lolly {

struct ShellResult {
    int status = 0;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a bash script in an empty folder, with the build folder first on the PATH.
ShellResult runShell(const std::string& script);

} // namespace lolly
