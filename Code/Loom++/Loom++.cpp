#include "Loom++.h"

#include "base/Log.h"

namespace lolly {

void LoomAssert(bool condition, const std::string& message)
{
    if (condition)
        return;
    logError("*** Assertion failure: {}", message);
    logError("To debug it, set a breakpoint at Code/Loom++/Loom++, line 151");
    throw AssertionFailure(message);
}

void showAssertError(const std::string& source, const std::string& function, int line)
{
    showMessageBox("Assert error", fmt::format("{} function:{} line:{}", source, function, line));
}

} // namespace lolly
