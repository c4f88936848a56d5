/*
 * Sends permission requests to the bound host object and delivers the answers to the game. The two
 * are separate paths: the host answers through a native method that posts onAnswer to the engine
 * thread, and only the request code links an answer to its request.
 */
#include "3rdparty_depends/crossplatform/android/RuntimePermisson/RuntimePermissionJNI.h"

#include "3rdparty_depends/RuntimePermissionManager.h"
#include "core/Singleton.h"

#include <fmt/core.h>

namespace velmira {
namespace {
// `(IJ)V` takes an int and a long, in the order of the request code and the mask.
constexpr JavaBridge::Lookup kRequest{{"requestRuntimePermissions", "(IJ)V"},
                                      "get MethodRequestPermissons id Failed!"};
}

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    return &engine::immortal<RuntimePermissionJNI>();
}

bool RuntimePermissionJNI::init(JNIEnv* env, jobject host) {
    java::report("bool RuntimePermissionJNI::init(JNIEnv*, jobject)");
    const bool complete =
        bind(env, host, "get RuntimePermission class Failed!", "Cache Java Obj Failed!", {&kRequest});
    // If binding is incomplete, it is undone, so a host without the method counts as no host.
    if (!complete)
        unbind();
    return complete;
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, std::int64_t mask) {
    if (hasHost())
        java::report(fmt::format("{} {}", __FILE__, kRequest.name));
    call(kRequest, "RuntimePermissionJNI::requestRuntimePermissions() failed!", {requestCode, mask});
}

void RuntimePermissionJNI::onAnswer(int requestCode, bool granted) {
    // A copy, since the callback may clear itself.
    if (const auto callback = RuntimePermissionManager::getInstance()->resultCallback) {
        java::report(
            "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback");
        callback(requestCode, granted);
    }
}

} // namespace velmira
