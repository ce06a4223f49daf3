// Frees the local references that are made while it lives. The JVM would keep them until the whole
// native call returns.
#pragma once

#include <jni.h>

#include <utility>

namespace lolly {

class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env) : env(env), isOpen(env.PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { leaveKeeping(nullptr); }

    /// Ends the frame early, and returns a reference to `result` that outlives it.
    jobject leaveKeeping(jobject result)
    {
        return std::exchange(isOpen, false) ? env.PopLocalFrame(result) : result;
    }

private:
    static constexpr jint kCapacity = 8;

    JNIEnv& env;
    bool isOpen;
};

} // namespace lolly
