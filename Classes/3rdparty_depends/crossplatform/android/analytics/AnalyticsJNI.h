// The bridge to the host's AnalyticsCenterJni object. Its set-up makes the Java VM known to all bridges.
#pragma once

#include "3rdparty_depends/jni/JavaBridge.h"

namespace velmira {

class AnalyticsJNI final : JavaBridge {
public:
    static AnalyticsJNI* getInstance();
    bool init(JNIEnv* env, jobject host);

    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const java::TextMap& parameters);
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   std::int64_t value);
    void sendScreenEvent(const std::string& screen);
    void endSession();
    void setDebugMode(bool debugging);
    bool getDebugMode();
};

} // namespace velmira
