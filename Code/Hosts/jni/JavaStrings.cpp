/*
 * Both directions go through a byte array and Java's own UTF-8 conversion, because JNI's string
 * functions use a modified form that differs for emoji and the zero character. A LocalFrame in
 * each function frees the temporary references.
 */
#include "JavaStrings.h"

#include "LocalFrame.h"

namespace lolly {

jstring toJava(JNIEnv& env, const std::string& text)
{
    LocalFrame frame(env);
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env.NewByteArray(length);
    jstring charset = bytes ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env.GetObjectClass(charset);
    jobject result =
        env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
    // Only the string may outlive the frame; returned without this, it would be a dead reference.
    return static_cast<jstring>(frame.leaveKeeping(result));
}

std::optional<std::string> fromJava(JNIEnv& env, jstring text)
{
    const LocalFrame frame(env);
    // A null text gives nothing and raises nothing, while a failure in Java gives nothing with its
    // exception pending.
    jstring charset = text ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset)
        return std::nullopt;
    jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
    if (env.ExceptionCheck())
        return std::nullopt;
    const jsize length = env.GetArrayLength(bytes);
    std::string result(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace lolly
