// The replay tool's commands.
#pragma once

#include "driver/Driver.h"

#include <iosfwd>

namespace lolly {

/// Runs one command a line; empty lines and those that start with '#' are skipped.
/// Throws std::runtime_error, naming the line, at the first bad command.
void runScript(std::istream& script, engine::Driver& driver);

} // namespace lolly
