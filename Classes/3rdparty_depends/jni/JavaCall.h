// Calls a Java method with C++ values and leaves neither a local reference nor an exception behind.
#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmira::java {

using TextMap = std::map<std::string, std::string>;
using TextList = std::vector<std::string>;

/// Texts are UTF-8. A map becomes a HashMap, and a null one an empty HashMap.
using Argument = std::variant<bool, int, std::int64_t, std::string_view, const TextMap*>;
using Arguments = std::initializer_list<Argument>;

struct Method {
    const char* name = "";
    const char* signature = "";
};

/// What came back from a call.
struct Result {
    /// False when the method could not be reached or threw.
    bool succeeded = false;
    /// Nothing for void and null. A list of texts is read up to its first null.
    std::variant<std::monostate, bool, int, float, std::string, TextList> value;

    template <class T>
    T valueOr(T fallback) const {
        const T* given = std::get_if<T>(&value);
        return given ? *given : fallback;
    }
    bool isNull() const { return succeeded && value.index() == 0; }
};

/// The log tag of `report`.
inline constexpr std::string_view kLogTag = "from jni";

/// Writes one of the bridges' lines to the log.
void report(std::string_view line);

/// Null when the class has no such instance method.
jmethodID findMethod(JNIEnv* env, jclass type, const Method& method);
Result call(JNIEnv* env, jobject object, jmethodID id, const Method& method, Arguments arguments = {});
/// Looks the method up in the VM that loaded the library.
Result callStatic(const char* classPath, const Method& method, Arguments arguments = {});

/// Both work on real UTF-8, where JNI's own functions would garble what lies beyond 16 bits.
jstring toJava(JNIEnv* env, std::string_view text);
std::string toText(JNIEnv* env, jstring text);

} // namespace velmira::java
