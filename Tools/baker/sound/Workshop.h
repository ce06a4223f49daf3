// A temporary folder in which one job runs its command-line tools.
#pragma once

#include "baker/Files.h"

namespace lolly::baker {

using Command = std::vector<std::string>;

class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::string file(std::string_view name) const { return folder / name; }

    /// Runs a tool with no shell in between. Throws with what it printed when it fails, or when it
    /// complains: these tools report a bad bar or clipped samples and still exit with success.
    void run(Command command) const;

private:
    fs::path folder;
};

/// Appends the words of `text` to `command`.
Command withWords(Command command, const std::string& text);

} // namespace lolly::baker
