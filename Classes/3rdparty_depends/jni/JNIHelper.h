// Keeps the Java VM that the bridges call into, and makes and frees global references.
#pragma once

#include <jni.h>

#include <atomic>

namespace velmira {

class JNIHelper final {
public:
    static JNIHelper* getInstance();
    ~JNIHelper();

    /// Stores the environment's VM.
    void init(JNIEnv* env);

    /// The calling thread's environment; the thread stays attached. Null while no VM is known.
    static JNIEnv* getJNIEnv();
    /// The same for a given VM, which may be null.
    static JNIEnv* attach(JavaVM* vm);

    /// Turns a local reference into a global one. Null stays null.
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static jobject makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }
    static void deleteGlobalRef(JNIEnv* env, jobject global);
    static void deleteGlobalRef(jobject global) { deleteGlobalRef(getJNIEnv(), global); }

    static std::atomic<JavaVM*> stJavaVM;
};

} // namespace velmira
