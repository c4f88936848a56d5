/*
 * Hands out the calling thread's JNI environment from a shared VM pointer, which init must set
 * before getJNIEnv gives anything but null.
 */
#include "3rdparty_depends/jni/JNIHelper.h"

#include "3rdparty_depends/jni/JavaCall.h"
#include "core/Singleton.h"

namespace velmira {

std::atomic<JavaVM*> JNIHelper::stJavaVM = nullptr;

JNIHelper* JNIHelper::getInstance() {
    return &engine::immortal<JNIHelper>();
}

JNIHelper::~JNIHelper() {
    stJavaVM = nullptr;
}

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (env && env->GetJavaVM(&vm) == JNI_OK)
        stJavaVM = vm;
    else
        java::report("get JavaVM Failed!");
}

JNIEnv* JNIHelper::getJNIEnv() {
    return attach(stJavaVM);
}

JNIEnv* JNIHelper::attach(JavaVM* vm) {
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
    void* env = nullptr;
    // A thread that is already attached just gets its existing environment.
    return vm && vm->AttachCurrentThread(&env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject local) {
    if (!env || !local)
        return nullptr;
    jobject global = env->NewGlobalRef(local);
    // The local reference is used up even when NewGlobalRef fails, so the caller must not touch it
    // afterwards.
    env->DeleteLocalRef(local);
    return global;
}

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject global) {
    if (env && global)
        env->DeleteGlobalRef(global);
}

} // namespace velmira
