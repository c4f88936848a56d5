/*
 * Converts C++ arguments to jvalues, calls a Java method through JNI and converts the result back.
 * call and callStatic differ in how they get their target; both end in invoke, which opens a local
 * frame, converts the arguments, lets callForValue pick the JNI function from the signature's
 * return type and checks for exceptions along the way. Strings pass through toJava and toText as
 * byte arrays. callStatic depends on JNI_OnLoad having stored the VM, while call is given its
 * environment.
 */
#include "3rdparty_depends/jni/JavaCall.h"

#include "3rdparty_depends/jni/JNIHelper.h"
#include "core/Log.h"

#include <utility>

namespace velmira::java {
namespace {

constexpr jint kLocalReferences = 16;

std::atomic<JavaVM*> loadingVm = nullptr;

/// Frees the local references made while it lives. A thread that never returns to Java would keep them all.
class LocalFrame final {
public:
    // After a failed push there is no frame of its own to close, and a pop would close the
    // caller's.
    explicit LocalFrame(JNIEnv* env) : env_(env), pushed_(env->PushLocalFrame(kLocalReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed_)
            env_->PopLocalFrame(nullptr);
    }

    /// Ends the frame early and hands one reference on to the frame round it.
    jobject keep(jobject object) {
        // PopLocalFrame frees the old reference and returns a new one that is valid in the outer
        // frame, so only the returned one may be used. Clearing pushed_ keeps the destructor from
        // popping again.
        return std::exchange(pushed_, false) ? env_->PopLocalFrame(object) : object;
    }

private:
    JNIEnv* env_;
    bool pushed_;
};

/// Passes the result of a lookup through and clears the error that a failed one leaves pending.
template <class Handle>
Handle found(JNIEnv* env, Handle handle) {
    env->ExceptionClear();
    return handle;
}

jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature) {
    return env->GetMethodID(env->GetObjectClass(object), name, signature);
}

/// Logs and clears a pending exception, and says whether there was one.
bool threw(JNIEnv* env, const Method& method) {
    if (!env->ExceptionCheck())
        return false;
    jthrowable exception = env->ExceptionOccurred();
    // JNI allows hardly any calls while an exception is pending, so it must be cleared before
    // toString is looked up. toString may throw in turn, which leaves the description empty.
    env->ExceptionClear();
    jobject text =
        env->CallObjectMethod(exception, methodOf(env, exception, "toString", "()Ljava/lang/String;"));
    const std::string description = env->ExceptionCheck() ? "" : toText(env, static_cast<jstring>(text));
    env->ExceptionClear();
    engine::log::error("the host's {} threw {}", method.name, description);
    return true;
}

jobject toHashMap(JNIEnv* env, const TextMap& entries) {
    jclass type = env->FindClass("java/util/HashMap");
    jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    jobject map = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    for (auto entry = entries.begin(); entry != entries.end() && !env->ExceptionCheck(); ++entry) {
        // One frame per entry keeps a large map from filling the table of local references.
        const LocalFrame frame(env);
        jstring key = toJava(env, entry->first);
        // After a failed key an exception is pending, so toJava gives null here as well and put is
        // skipped; invoke then reports the exception.
        if (jstring value = toJava(env, entry->second))
            env->CallObjectMethod(map, put, key, value);
    }
    return map;
}

TextList toTextList(JNIEnv* env, jobject list) {
    jmethodID get = methodOf(env, list, "get", "(I)Ljava/lang/Object;");
    jclass textType = env->FindClass("java/lang/String");
    const jint size = env->CallIntMethod(list, methodOf(env, list, "size", "()I"));
    TextList texts;
    for (jint i = 0; !env->ExceptionCheck() && i < size; ++i) {
        const LocalFrame frame(env);
        jobject element = env->CallObjectMethod(list, get, i);
        // A null or an element that is no String ends the list without failing the call: "a",
        // null, "b" gives just "a". An exception ends it too, but invoke then drops the whole
        // result.
        if (env->ExceptionCheck() || !element || !env->IsInstanceOf(element, textType))
            break;
        texts.push_back(toText(env, static_cast<jstring>(element)));
    }
    return texts;
}

struct ToValue {
    JNIEnv* env;

    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(std::string_view text) const { return {.l = toJava(env, text)}; }
    jvalue operator()(const TextMap* map) const { return {.l = toHashMap(env, map ? *map : TextMap{})}; }
};

/// An instance method of `object`, or without one a static method of `type`.
struct Target {
    JNIEnv* env = nullptr;
    jobject object = nullptr;
    jclass type = nullptr;
    jmethodID id = nullptr;

    template <class OfInstance, class OfClass>
    auto call(OfInstance ofInstance, OfClass ofClass, const jvalue* values) const {
        return object ? (env->*ofInstance)(object, id, values) : (env->*ofClass)(type, id, values);
    }
};

decltype(Result::value) callForValue(const Target& target, std::string_view signature, const jvalue* values) {
    // For "(ILjava/util/HashMap;)V" this leaves "V". An object type other than String is read as a
    // list, so it must have size() and get(int).
    const std::string_view returned = signature.substr(signature.find(')') + 1);
    if (returned == "Z")
        return target.call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA, values) ==
               JNI_TRUE;
    if (returned == "I")
        return target.call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA, values);
    if (returned == "F")
        return target.call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA, values);
    if (returned == "V") {
        target.call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA, values);
        return {};
    }
    jobject object = target.call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA, values);
    // Null becomes the empty variant, which invoke still marks as succeeded; that is how isNull
    // tells it from a failure.
    if (target.env->ExceptionCheck() || !object)
        return {};
    if (returned == "Ljava/lang/String;")
        return toText(target.env, static_cast<jstring>(object));
    return toTextList(target.env, object);
}

Result invoke(const Target& target, const Method& method, Arguments arguments) {
    // Arguments and result live in this frame, so the result must be turned into C++ values before
    // it closes.
    const LocalFrame frame(target.env);
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        // For show with {2, nullptr}, values ends up with i = 2 and l = an empty HashMap.
        values.push_back(std::visit(ToValue{target.env}, argument));
        if (threw(target.env, method))
            return {};
    }
    auto value = callForValue(target, method.signature, values.data());
    return threw(target.env, method) ? Result{} : Result{true, std::move(value)};
}

} // namespace

void report(std::string_view line) {
    engine::log::write(engine::log::Level::Error, kLogTag, line);
}

jmethodID findMethod(JNIEnv* env, jclass type, const Method& method) {
    return found(env, env->GetMethodID(type, method.name, method.signature));
}

Result call(JNIEnv* env, jobject object, jmethodID id, const Method& method, Arguments arguments) {
    return invoke({.env = env, .object = object, .id = id}, method, arguments);
}

Result callStatic(const char* classPath, const Method& method, Arguments arguments) {
    JNIEnv* env = JNIHelper::attach(loadingVm);
    if (!env)
        return {};
    const LocalFrame frame(env);
    // On a thread attached from native code, FindClass asks the system class loader, which does
    // not know the app's own classes; the call then fails.
    jclass type = found(env, env->FindClass(classPath));
    jmethodID id = type ? found(env, env->GetStaticMethodID(type, method.name, method.signature)) : nullptr;
    return id ? invoke({.env = env, .type = type, .id = id}, method, arguments) : Result{};
}

jstring toJava(JNIEnv* env, std::string_view text) {
    if (env->ExceptionCheck())
        return nullptr;
    LocalFrame frame(env);
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (!bytes)
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    jmethodID decode = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // NewStringUTF will do for the charset name, since plain ASCII is the same in both encodings.
    return static_cast<jstring>(frame.keep(env->NewObject(type, decode, bytes, env->NewStringUTF("UTF-8"))));
}

std::string toText(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID encode = methodOf(env, text, "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, encode, env->NewStringUTF("UTF-8")));
    if (env->ExceptionCheck())
        return {};
    // The size is in bytes, not Java characters: "é" is one character but two bytes.
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace velmira::java

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // The runtime calls this as it loads the library, so callStatic works without JNIHelper::init.
    velmira::java::loadingVm = vm;
    return JNI_VERSION_1_6;
}
