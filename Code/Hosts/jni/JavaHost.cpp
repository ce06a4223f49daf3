/*
 * Finds a static Java method by class, name and signature, converts the arguments and calls it.
 * invoke() may stop early with a Java exception pending, and call() then clears it and answers
 * nothing. Message boxes and log lines take the same way.
 */
#include "JavaHost.h"

#include "JavaStrings.h"
#include "LocalFrame.h"
#include "bridges/HostCalls.h"

#include <cstdio>

namespace lolly {
namespace {

jvalue toValue(JNIEnv& env, const HostArgument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return {.l = toJava(env, *text)};
    if (const auto* number = std::get_if<std::int64_t>(&argument))
        return {.j = *number};
    return {.i = std::get<std::int32_t>(argument)};
}

} // namespace

std::optional<int> JavaHost::call(const HostCall& call)
{
    const LocalFrame frame(env);
    const int result = invoke(call);
    if (!env.ExceptionCheck())
        return result;
    env.ExceptionClear();
    return std::nullopt;
}

int JavaHost::invoke(const HostCall& call)
{
    jclass type = env.FindClass(call.classPath.c_str());
    jmethodID method =
        type ? env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str()) : nullptr;
    // The failed lookup has left its exception pending, so call() throws this 0 away.
    if (!method)
        return 0;

    std::vector<jvalue> values;
    for (const HostArgument& argument : call.arguments) {
        values.push_back(toValue(env, argument));
        if (env.ExceptionCheck())
            return 0;
    }
    // A signature ends in its return type: `(Ljava/lang/String;)V` ends in V, so that method is
    // void and the answer is 0.
    switch (static_cast<HostResult>(call.signature.back())) {
    case HostResult::Boolean:
        return env.CallStaticBooleanMethodA(type, method, values.data()) == JNI_TRUE;
    case HostResult::Int:
        return env.CallStaticIntMethodA(type, method, values.data());
    case HostResult::None:
        env.CallStaticVoidMethodA(type, method, values.data());
    }
    return 0;
}

void JavaHost::showMessageBox(const std::string& title, const std::string& message)
{
    call({kActivityClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", {title, message}});
}

void JavaHost::log(LogLevel level, const std::string& line)
{
    const bool isError = level == LogLevel::Error;
    // A void call that works gives an optional holding 0, which still counts as true. Only a
    // failed one can fall back to standard error.
    if (!call({kActivityClass, isError ? "logError" : "log", "(Ljava/lang/String;)V", {line}}) && isError)
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace lolly
