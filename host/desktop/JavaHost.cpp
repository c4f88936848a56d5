/*
 * Connects host.jar with the C++ program in both directions. start() stores the delegate, then
 * builds a JavaHost, whose constructor brings up the VM, binds the native methods of
 * velmira/host/Desktop and only then calls Host.start, so Java code can call back from its first
 * moment. Those calls land in the free functions here, which convert the arguments and pass them
 * on through one process-wide pointer.
 */
#include "desktop/JavaHost.h"

#include "3rdparty_depends/jni/JavaCall.h"
#include "core/Log.h"
#include "desktop/Folders.h"
#include "desktop/JavaMachine.h"

namespace desktop {
namespace {

namespace java = velmira::java;

constexpr const char* kHostClass = "velmira/host/Host";

// Static native methods carry no C++ object, so the delegate is reached through this pointer. It
// is not owned and must outlive the Java services.
JavaHost::Delegate* program = nullptr;

void alert(JNIEnv* env, jclass, jstring message) {
    program->alert(java::toText(env, message));
}

void openUrl(JNIEnv* env, jclass, jstring address) {
    program->openUrl(java::toText(env, address));
}

void setMultiTouch(JNIEnv*, jclass, jboolean enabled) {
    program->setMultiTouch(enabled);
}

jboolean grantsPermissions(JNIEnv*, jclass) {
    return program->grantsPermissions();
}

// The level is a template argument because JNI fixes the parameters: each level becomes a function
// with its own address to register.
template <engine::log::Level level>
void logLine(JNIEnv* env, jclass, jstring line) {
    engine::log::write(level, "host", java::toText(env, line));
}

// Clears the pending Java exception before throwing the C++ one, because few JNI calls are allowed
// while an exception is pending.
void throwIfFailed(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return;
    env->ExceptionClear();
    throw std::runtime_error("host.jar is missing or does not start");
}

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

void registerDesktop(JNIEnv* env) {
    const JNINativeMethod natives[] = {
        native("alert", "(Ljava/lang/String;)V", alert),
        native("openUrl", "(Ljava/lang/String;)V", openUrl),
        native("setMultiTouch", "(Z)V", setMultiTouch),
        native("grantsPermissions", "()Z", grantsPermissions),
        native("log", "(Ljava/lang/String;)V", logLine<engine::log::Level::Info>),
        native("debug", "(Ljava/lang/String;)V", logLine<engine::log::Level::Debug>),
    };
    // A failed lookup returns null and leaves an exception pending, so the single check below
    // covers both the lookup and the registration.
    if (jclass desktop = env->FindClass("velmira/host/Desktop"))
        env->RegisterNatives(desktop, natives, std::size(natives));
    throwIfFailed(env);
}

void startServices(JNIEnv* env, const JavaHost::Folders& given) {
    jclass host = env->FindClass(kHostClass);
    throwIfFailed(env);
    jmethodID start = env->GetStaticMethodID(
        host, "start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    throwIfFailed(env);
    const auto path = [env](const auto& folder) {
        return java::toJava(env, std::filesystem::absolute(folder).string());
    };
    env->CallStaticVoidMethod(host, start, path(folders::libraries() / "libvelmira.so"), path(given.content),
                              path(given.data), path(given.storage));
    throwIfFailed(env);
}

} // namespace

std::unique_ptr<JavaHost> JavaHost::start(const Folders& folders, Delegate& delegate) {
    program = &delegate;
    // A VM that cannot be found or created also throws std::runtime_error, so it ends here too.
    try {
        return std::make_unique<JavaHost>(folders);
    } catch (const std::runtime_error& error) {
        engine::log::warning("{}; playing without photos and links", error.what());
        return nullptr;
    }
}

JavaHost::JavaHost(const Folders& folders)
    : machine_(std::make_unique<JavaMachine>(folders::libraries() / "host.jar")) {
    registerDesktop(machine_->env());
    startServices(machine_->env(), folders);
}

JavaHost::~JavaHost() {
    // Runs before machine_ is destroyed, while the VM can still execute the call.
    java::callStatic(kHostClass, {"stop", "()V"});
}

void JavaHost::settle() {
    java::callStatic("velmira/host/HostThread", {"settle", "()V"});
}

} // namespace desktop
