// The bridge to the host's PermissionJNI object, which asks the user for permissions.
#pragma once

#include "3rdparty_depends/jni/JavaBridge.h"

namespace velmira {

class RuntimePermissionJNI final : JavaBridge {
public:
    static RuntimePermissionJNI* getInstance();
    bool init(JNIEnv* env, jobject host);

    void requestRuntimePermissions(int requestCode, std::int64_t mask);

    /// Hands the answer to the manager's callback. Engine thread only.
    static void onAnswer(int requestCode, bool granted);
};

} // namespace velmira
