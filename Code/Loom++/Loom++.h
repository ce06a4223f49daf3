// The framework's base header: the game's namespace and the two kinds of check.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
}

namespace lolly {

using namespace engine;

/// What a failed LoomAssert throws. Nothing in the game catches it.
class AssertionFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void failAssertion(std::string_view message);

/// For what the package's own data guarantees: a failure is logged and ends the program.
inline void LoomAssert(bool condition, std::string_view message)
{
    if (!condition)
        failAssertion(message);
}

/// For the game's own slips: shows the "Assert error" box, and play goes on.
void showAssertError(const std::string& source, const std::string& function, int line);

} // namespace lolly
