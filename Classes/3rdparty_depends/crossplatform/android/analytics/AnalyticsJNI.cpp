/*
 * Describes the Java analytics methods as Lookup constants, resolves them against the host object
 * in init and sends each call through the matching one. init has to come first, and it also gives
 * JNIHelper the environment. Failed sends are not told to the caller, and a failed debug query
 * reads as false.
 */
#include "3rdparty_depends/crossplatform/android/analytics/AnalyticsJNI.h"

#include "3rdparty_depends/jni/JNIHelper.h"
#include "core/Singleton.h"

namespace velmira {
namespace {

using Lookup = JavaBridge::Lookup;

// Three lookups share the name sendEvent, so the signature alone picks the Java overload and must
// match its parameter types exactly.
constexpr Lookup kSendText{{"sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
                           "JNI get Java method sendEvent(String, String) Failed!"};
constexpr Lookup kSendMap{{"sendEvent", "(Ljava/lang/String;Ljava/util/HashMap;)V"},
                          "JNI get Java method sendEvent(String, HashMap) Failed!"};
// The only lookup here marked optional. `J` is Java's 64-bit long, which fits the std::int64_t
// value.
constexpr Lookup kSendNumber{
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V"}, "", /*optional=*/true};
constexpr Lookup kSendScreen{{"sendScreenEvent", "(Ljava/lang/String;)V"},
                             "JNI get Java method sendScreenEvent Failed!"};
constexpr Lookup kSetDebugMode{{"setDebugMode", "(Z)V"}, "JNI get Java method setDubugMode Failed!"};
constexpr Lookup kEndSession{{"endSession", "()V"}, "JNI get Java method endSession Failed!"};
constexpr Lookup kGetDebugMode{{"getDebugMode", "()Z"}, "JNI get Java method getDebugMode Failed!"};

// Stands where the other bridges pass a failure text to call.
constexpr std::string_view kSilently;

} // namespace

AnalyticsJNI* AnalyticsJNI::getInstance() {
    return &engine::immortal<AnalyticsJNI>();
}

bool AnalyticsJNI::init(JNIEnv* env, jobject host) {
    // Comes before bind, so JNIHelper is set up even when binding the analytics object fails.
    JNIHelper::getInstance()->init(env);
    return bind(
        env, host, "initial JNI Analytics class Failed!", "Cache JNI Analytics jobject Java Failed!",
        {&kSendText, &kSendMap, &kSendNumber, &kSendScreen, &kSetDebugMode, &kEndSession, &kGetDebugMode});
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) {
    call(kSendText, kSilently, {name, value});
}

void AnalyticsJNI::sendEvent(const std::string& name, const java::TextMap& parameters) {
    // The map goes in by address, so it must live until the call returns; the caller's reference
    // sees to that.
    call(kSendMap, kSilently, {name, &parameters});
}

void AnalyticsJNI::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                             std::int64_t value) {
    call(kSendNumber, kSilently, {category, action, label, value});
}

void AnalyticsJNI::sendScreenEvent(const std::string& screen) {
    call(kSendScreen, kSilently, {screen});
}

void AnalyticsJNI::endSession() {
    call(kEndSession, kSilently);
}

void AnalyticsJNI::setDebugMode(bool debugging) {
    call(kSetDebugMode, kSilently, {debugging});
}

bool AnalyticsJNI::getDebugMode() {
    return call(kGetDebugMode, kSilently).valueOr(false);
}

} // namespace velmira
