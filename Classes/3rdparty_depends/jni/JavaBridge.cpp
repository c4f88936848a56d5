/*
 * Keeps a Java object, its class and its method IDs together in one Handles block behind a mutex.
 * bind fills a new block and publishes it whole, and it is not changed after that. call and
 * hasMethod take a shared copy, so an unbind or a new bind on another thread cannot free the
 * references under a running call.
 */
#include "3rdparty_depends/jni/JavaBridge.h"

#include "3rdparty_depends/jni/JNIHelper.h"

#include <algorithm>

namespace velmira {
namespace {

bool failWith(std::string_view line) {
    if (!line.empty())
        java::report(line);
    return false;
}

} // namespace

struct JavaBridge::Handles {
    // The host's own local reference stays with the caller; only the one from GetObjectClass is
    // used up.
    Handles(JNIEnv* env, jobject host)
        : type(host ? static_cast<jclass>(JNIHelper::makeGlobalRef(env, env->GetObjectClass(host)))
                    : nullptr),
          object(env->NewGlobalRef(host)) {
        env->GetJavaVM(&vm);
    }
    Handles(const Handles&) = delete;
    ~Handles() {
        // The last owner may let go on a thread that Java does not know, so it is attached first.
        JNIEnv* env = JNIHelper::attach(vm);
        JNIHelper::deleteGlobalRef(env, type);
        JNIHelper::deleteGlobalRef(env, object);
    }

    JavaVM* vm = nullptr;
    jclass type = nullptr;
    jobject object = nullptr;
    std::map<const Lookup*, jmethodID> methods;
};

bool JavaBridge::bind(JNIEnv* env, jobject host, const char* classFailure, const char* objectFailure,
                      std::initializer_list<const Lookup*> methods) {
    auto found = std::make_shared<Handles>(env, host);
    // Returns before publish, so an earlier binding stays in force.
    if (!found->type || !found->object)
        return failWith(found->type ? objectFailure : classFailure);

    const bool complete = std::ranges::all_of(methods, [&](const Lookup* method) {
        jmethodID id = java::findMethod(env, found->type, *method);
        if (id)
            found->methods.emplace(method, id);
        return id || method->optional || failWith(method->failure);
    });
    publish(std::move(found));
    return complete;
}

void JavaBridge::unbind() {
    publish(nullptr);
}

bool JavaBridge::hasMethod(const Lookup& method) const {
    const auto host = handles();
    return host && host->methods.contains(&method);
}

java::Result JavaBridge::call(const Lookup& method, std::string_view failure,
                              java::Arguments arguments) const {
    const auto host = handles();
    JNIEnv* env = host && host->methods.contains(&method) ? JNIHelper::getJNIEnv() : nullptr;
    auto result =
        env ? java::call(env, host->object, host->methods.at(&method), method, arguments) : java::Result{};
    if (!result.succeeded)
        failWith(failure);
    return result;
}

std::shared_ptr<const JavaBridge::Handles> JavaBridge::handles() const {
    const std::lock_guard lock(mutex_);
    return handles_;
}

void JavaBridge::publish(std::shared_ptr<const Handles> handles) {
    const std::lock_guard lock(mutex_);
    // The parameter leaves with the old handles, so they are released after the lock.
    handles_.swap(handles);
}

} // namespace velmira
