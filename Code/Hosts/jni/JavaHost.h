// Carries out the game's host calls as static Java methods, which it looks up anew each time.
// Whatever goes wrong in Java, no exception stays pending.
#pragma once

#include "Loom++.h"
#include "app/Host.h"

#include <jni.h>

namespace lolly {

class JavaHost : public Host {
public:
    /// An environment belongs to one thread, and so does this.
    explicit JavaHost(JNIEnv& env) : env(env) {}

    std::optional<int> call(const HostCall& call) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void log(LogLevel level, const std::string& line) override;

private:
    /// Leaves the exception of a failure pending.
    int invoke(const HostCall& call);

    JNIEnv& env;
};

} // namespace lolly
