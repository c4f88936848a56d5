// The bridge to the host's NewsBlast object, which may show a news pop-up.
#pragma once

#include "3rdparty_depends/jni/JavaBridge.h"

namespace velmira {

class NewBlastJNI final : JavaBridge {
public:
    static NewBlastJNI* getInstance();
    static void destroy();
    bool init(JNIEnv* env, jobject host);

    void doNewsBlast();
};

} // namespace velmira
