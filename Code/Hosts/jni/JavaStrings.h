// Between Java strings and true UTF-8, which JNI's own string functions do not speak.
#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace lolly {

/// A new local reference. Null, with an exception pending, when the JVM is out of memory.
jstring toJava(JNIEnv& env, const std::string& text);
/// Nothing for a null string.
std::optional<std::string> fromJava(JNIEnv& env, jstring text);

} // namespace lolly
