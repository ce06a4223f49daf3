/*
 * Writes a script to a temporary folder, runs it there with bash, and returns its exit status and
 * output.
 */
#include "support/Shell.h"

#include "driver/TemporaryDirectory.h"
#include "files/Files.h"

#include <fmt/core.h>
#include <sys/wait.h>

namespace lolly {

ShellResult runShell(const std::string& script)
{
    const engine::TemporaryDirectory folder;
    const std::string programs = engine::pathBeside(engine::packageBesideProgram(), ".");
    // Going through a file spares the script any quoting for the shell that std::system starts.
    folder.write("script", fmt::format("PATH='{}':$PATH\n{}\n", programs, script));
    // The output is redirected to a file in the same folder, errors after it, so both keep their
    // order.
    const int status = std::system(fmt::format("cd '{}' && bash script >output 2>&1", folder.path()).c_str());
    return {WEXITSTATUS(status), engine::readFile(folder.path() + "/output").value_or("")};
}

} // namespace lolly
