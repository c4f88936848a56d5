// The bridge to the host's SystemFunction object; ZintInternalLibManager describes the operations.
#pragma once

#include "3rdparty_depends/jni/JavaBridge.h"

namespace velmira {

// The private base keeps bind, unbind and call out of reach, so other code can use only the
// operations named here.
class SystemFunctionJNI final : JavaBridge {
public:
    static SystemFunctionJNI* getInstance();
    static void destroy();
    // Returns whether the binding succeeded.
    bool init(JNIEnv* env, jobject host);

    void popAlertDialog(const std::string& message);
    void makeToast(const std::string& message);
    std::string getSdCardPath();
    bool checkNetworkAvailable();
    bool isTablet();
    // Zero when the call fails.
    float densityScale();
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& folder);
    void rateUs();
    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body,
                             const std::string& picturePath);
    void endSession();
    // True when the call fails, so it is no proof of a rating.
    bool hasRated();

private:
    // Like call, but reports the method first and builds the failure text from its Java name.
    java::Result traceAndCall(const Lookup& method, java::Arguments arguments = {});
};

} // namespace velmira
