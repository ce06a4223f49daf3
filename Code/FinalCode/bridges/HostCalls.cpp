/*
 * Derives a JNI signature from the arguments and the result letter, then calls the host; a call
 * without a result counts as 0.
 */
#include "bridges/HostCalls.h"

namespace lolly {
namespace {

const char* typeCode(const HostArgument& argument)
{
    if (std::holds_alternative<std::string>(argument))
        return "Ljava/lang/String;";
    return std::holds_alternative<std::int64_t>(argument) ? "J" : "I";
}

} // namespace

int callHost(const char* classPath, const char* method, std::vector<HostArgument> arguments,
             HostResult result)
{
    // A string and an int with no result give "(Ljava/lang/String;I)V", so the C++ types must
    // match the Java parameters.
    std::string signature = "(";
    for (const HostArgument& argument : arguments)
        signature += typeCode(argument);
    signature += {')', static_cast<char>(result)};
    return host().call({classPath, method, signature, std::move(arguments)}).value_or(0);
}

void openURL(const std::string& link)
{
    callHost(kActivityClass, "openURL", {link});
}

} // namespace lolly
