// The native methods of the host's service classes. The host calls them on its own threads, so an answer
// is handed to the engine thread before any game code hears of it.
#include "3rdparty_depends/crossplatform/android/RuntimePermisson/RuntimePermissionJNI.h"
#include "3rdparty_depends/crossplatform/android/analytics/AnalyticsJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/NewBlastJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/SystemFunctionJNI.h"
#include "3rdparty_depends/crossplatform/android/moregames/MoreGamesJNI.h"
#include "scene/Scheduler.h"

#include <fmt/core.h>

using namespace velmira;

extern "C" {

// The Java VM finds such a function by its name, which spells out the package, class and method,
// so a rename on one side alone breaks the link.
JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeInit(JNIEnv* env, jobject host) {
    SystemFunctionJNI::getInstance()->init(env, host);
}

// Drops the bound host object; the bridge singleton itself stays.
JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv*, jobject) {
    SystemFunctionJNI::destroy();
}

JNIEXPORT void JNICALL Java_com_common_android_newsblast_NewsBlast_nativeInit(JNIEnv* env, jobject host) {
    NewBlastJNI::getInstance()->init(env, host);
}

JNIEXPORT void JNICALL Java_com_common_android_newsblast_NewsBlast_nativeDestroy(JNIEnv*, jobject) {
    NewBlastJNI::destroy();
}

JNIEXPORT void JNICALL Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv* env,
                                                                                             jobject host) {
    // Has to run even if no events are sent, since this init also sets up JNIHelper for the other
    // bridges.
    AnalyticsJNI::getInstance()->init(env, host);
}

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeInit(JNIEnv* env, jobject host) {
    MoreGamesJNI::getInstance()->init(env, host);
}

JNIEXPORT void JNICALL Java_com_common_android_moregame_MoreGamesJni_nativeMoreGamesIconDownloaded(JNIEnv*,
                                                                                                   jobject) {
    // Only posts the work, so the handler runs on the engine thread and the host's thread is not
    // held up by it.
    engine::Scheduler::get().post(MoreGamesJNI::onDownloadImagesFinished);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env,
                                                                                   jobject host) {
    java::report(__func__);
    // The result is not passed to Java. If a lookup fails, the bridge is left unbound.
    RuntimePermissionJNI::getInstance()->init(env, host);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(
    JNIEnv*, jobject, jint requestCode, jboolean granted) {
    java::report(fmt::format("----->{}", __func__));
    java::report(fmt::format("----->{} v1", __func__));
    // Captures by value because the lambda runs after this function has returned. Comparing with
    // JNI_FALSE turns the 8-bit jboolean into a bool, so any nonzero value counts as granted.
    engine::Scheduler::get().post([=] { RuntimePermissionJNI::onAnswer(requestCode, granted != JNI_FALSE); });
}

} // extern "C"
