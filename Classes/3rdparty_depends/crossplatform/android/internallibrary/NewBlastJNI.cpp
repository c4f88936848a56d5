/*
 * Binds the host's news object and calls its single method, which takes and returns nothing. init
 * must have bound a host before the call can reach Java, and destroy drops it again.
 */
#include "3rdparty_depends/crossplatform/android/internallibrary/NewBlastJNI.h"

#include "core/Singleton.h"

namespace velmira {
namespace {
// The lookup needs the Java name exactly, with its `_always` suffix.
constexpr JavaBridge::Lookup kDoNewsBlast{{"doNewsBlast_always", "()V"}, "get MethodDoNewBlast id Failed!"};
}

NewBlastJNI* NewBlastJNI::getInstance() {
    return &engine::immortal<NewBlastJNI>();
}

void NewBlastJNI::destroy() {
    getInstance()->unbind();
}

bool NewBlastJNI::init(JNIEnv* env, jobject host) {
    return bind(env, host, "get NewsBlast class Failed!", "Cache Java Obj Failed!", {&kDoNewsBlast});
}

void NewBlastJNI::doNewsBlast() {
    call(kDoNewsBlast, "NewBlastJNI::doNewsBlast() failed!");
}

} // namespace velmira
