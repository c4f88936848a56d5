/*
 * Turns typed C++ calls into calls on the host's SystemFunction object. Each operation has a
 * Lookup with the Java name, signature and failure message; init binds them all, and a method then
 * hands its lookup, a failure text and the arguments to call. Where there is a result, valueOr
 * supplies the fallback: true for yes-or-no questions, otherwise zero or an empty string. destroy
 * undoes the binding.
 */
#include "3rdparty_depends/crossplatform/android/internallibrary/SystemFunctionJNI.h"

#include "core/Singleton.h"

#include <fmt/core.h>

namespace velmira {
namespace {

using Lookup = JavaBridge::Lookup;

// The signatures are JNI descriptors: `(Ljava/lang/String;)I` takes a String and returns an int,
// while V, Z and F stand for void, boolean and float. They must match the Java declarations, and a
// new lookup also belongs in the list in init.
constexpr Lookup kPopAlertDialog{{"popAlertDialog", "(Ljava/lang/String;)V"},
                                 "get Method popAlertDialog id Failed!"};
constexpr Lookup kMakeToast{{"makeToast", "(Ljava/lang/String;)V"}, "get Method makeToast id Failed!"};
constexpr Lookup kRefreshDCIM{{"refreshDCIM", "(Ljava/lang/String;)V"}, "get MethodRefreshDCIM id Failed!"};
constexpr Lookup kListAssetFiles{{"listAssetFiles", "(Ljava/lang/String;)I"},
                                 "get MethodListAsset id Failed!"};
constexpr Lookup kGetSdCardPath{{"getSdCardPath", "()Ljava/lang/String;"},
                                "get MethodGetSdCardPath id Failed!"};
constexpr Lookup kCheckNetwork{{"checkNetworkAvailable", "()Z"},
                               "get MethodCheckNetworkAvailable id Failed!"};
constexpr Lookup kIsTablet{{"isTablet", "()Z"}, "get MethodIsTableAvailable id Failed!"};
constexpr Lookup kDensityScale{{"densityScale", "()F"}, "get MethodDensityScale id Failed!"};
constexpr Lookup kRateUs{{"rateUs", "()V"}, "get MethodRateUs id Failed!"};
// The Java name differs from the C++ one: sendEmail calls sendMailByIntent.
constexpr Lookup kSendMail{{"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V"},
                           "get MethodSendEmail id Failed!"};
constexpr Lookup kSendMailWithPicture{
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    "get MethodSendEmailAndFilePic id Failed!"};
constexpr Lookup kEndSession{{"endSession", "()V"}, "get MethodEndSession id Failed!"};
// hasRated in C++ is isRate in Java.
constexpr Lookup kIsRate{{"isRate", "()Z"}, "get MethodHasRated id Failed!"};

// For "rateUs" this gives "SystemFunctionJNI::rateUs() failed!". The text is built before each
// call, whether or not the call then fails.
std::string failed(std::string_view operation) {
    return fmt::format("SystemFunctionJNI::{}() failed!", operation);
}

} // namespace

SystemFunctionJNI* SystemFunctionJNI::getInstance() {
    return &engine::immortal<SystemFunctionJNI>();
}

void SystemFunctionJNI::destroy() {
    getInstance()->unbind();
}

bool SystemFunctionJNI::init(JNIEnv* env, jobject host) {
    return bind(env, host, "get SystemFunction class Failed!", "Cache Java Obj Failed!",
                {&kPopAlertDialog, &kMakeToast, &kRefreshDCIM, &kListAssetFiles, &kGetSdCardPath,
                 &kCheckNetwork, &kIsTablet, &kDensityScale, &kRateUs, &kSendMail, &kSendMailWithPicture,
                 &kEndSession, &kIsRate});
}

void SystemFunctionJNI::popAlertDialog(const std::string& message) {
    // Tells a host that lacks this method from no host at all; only the first case gets the
    // special text.
    const bool lacksOnlyMethod = hasHost() && !hasMethod(kPopAlertDialog);
    call(kPopAlertDialog,
         lacksOnlyMethod ? "pop error!MethodPopAlertDialog is null" : failed("popAlertDialog"), {message});
}

void SystemFunctionJNI::makeToast(const std::string& message) {
    call(kMakeToast, failed("makeToast"), {message});
}

std::string SystemFunctionJNI::getSdCardPath() {
    return call(kGetSdCardPath, failed("getSdCardPath")).valueOr(std::string());
}

bool SystemFunctionJNI::checkNetworkAvailable() {
    // When the host cannot answer, the network is taken to be there.
    return call(kCheckNetwork, failed("checkNetworkAvailable")).valueOr(true);
}

bool SystemFunctionJNI::isTablet() {
    // The failure text says isTabletAvailable, which is the name to search for in a log.
    return call(kIsTablet, failed("isTabletAvailable")).valueOr(true);
}

float SystemFunctionJNI::densityScale() {
    // Zero means that the scale is unknown, so a caller must check it before dividing by it.
    return call(kDensityScale, failed("densityScale")).valueOr(0.f);
}

void SystemFunctionJNI::refreshDCIM(const std::string& path) {
    traceAndCall(kRefreshDCIM, {path});
}

int SystemFunctionJNI::listAssetFiles(const std::string& folder) {
    // Zero can mean an empty folder or a failed call.
    return traceAndCall(kListAssetFiles, {folder}).valueOr(0);
}

void SystemFunctionJNI::rateUs() {
    traceAndCall(kRateUs);
}

void SystemFunctionJNI::sendEmail(const std::string& subject, const std::string& body) {
    call(kSendMail, failed("sendEmail"), {subject, body});
}

void SystemFunctionJNI::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                            const std::string& picturePath) {
    call(kSendMailWithPicture, failed("sendEmailAndFilePic"), {subject, body, picturePath});
}

void SystemFunctionJNI::endSession() {
    traceAndCall(kEndSession);
}

bool SystemFunctionJNI::hasRated() {
    return call(kIsRate, failed("hasRated")).valueOr(true);
}

// Reports the Java name before the call, so if Java hangs or crashes the trace shows which call
// was under way. It reports only a method that was resolved. The failure text uses the Java name
// too, which is also the C++ name for the four operations that come through here.
java::Result SystemFunctionJNI::traceAndCall(const Lookup& method, java::Arguments arguments) {
    if (hasMethod(method))
        java::report(fmt::format("{} {}", __FILE__, method.name));
    return call(method, failed(method.name), arguments);
}

} // namespace velmira
