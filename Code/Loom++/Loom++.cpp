/*
 * A failed assertion is logged and then thrown, so its caller never goes on; an assert error only
 * shows a box with its place and returns.
 */
#include "Loom++.h"

#include "base/Log.h"

namespace lolly {

void failAssertion(std::string_view message)
{
    logError("*** Assertion failure: {}", message);
    logError("To debug it, set a breakpoint at Code/Loom++/Loom++, line 151");
    throw AssertionFailure(std::string(message));
}

void showAssertError(const std::string& source, const std::string& function, int line)
{
    showMessageBox("Assert error", fmt::format("{} function:{} line:{}", source, function, line));
}

} // namespace lolly
