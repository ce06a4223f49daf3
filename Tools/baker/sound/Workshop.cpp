/*
 * Runs command-line tools one at a time and turns their failures into a BakeError. Output goes to
 * a log in the temporary folder, which each run overwrites and then searches once the tool has
 * ended. The folder and all in it go with the Workshop, so results must be read or saved elsewhere
 * before then.
 */
#include "baker/sound/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <sstream>

namespace lolly::baker {
namespace {

// Matched with case, anywhere in the output.
constexpr std::array kComplaints = {"Error", "ERROR", "Warning", "WARN", "error:"};

} // namespace

Workshop::Workshop()
{
    std::string pattern = fs::temp_directory_path() / "lollyvale-baker-XXXXXX";
    // mkdtemp writes the real name over the X's, in place.
    if (!mkdtemp(pattern.data()))
        throw BakeError("cannot create " + pattern);
    folder = pattern;
}

Workshop::~Workshop()
{
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Workshop::run(Command command) const
{
    std::vector<char*> arguments;
    // These pointers lead into `command`, which must stay unchanged until the spawn.
    for (auto& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = file("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The actions run in order: stdout is already the log when stderr joins it.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t tool = 0;
    const int refused = posix_spawnp(&tool, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (refused)
        throw BakeError("cannot start " + command[0] + "; is it installed?");

    int status = 0;
    // A status of 0 means a normal exit with code 0; death by a signal gives another value.
    const bool succeeded = waitpid(tool, &status, 0) == tool && status == 0;
    const std::string printed = readFile(log);
    const auto wasPrinted = [&](const char* word) { return printed.find(word) != std::string::npos; };
    if (!succeeded || std::ranges::any_of(kComplaints, wasPrinted))
        throw BakeError(command[0] + " says: " + printed);
}

Command withWords(Command command, const std::string& text)
{
    // Splits at white space only. Quotes do not hold words together.
    std::istringstream words(text);
    for (std::string word; words >> word;)
        command.push_back(word);
    return command;
}

} // namespace lolly::baker
