// A small Java VM inside this process, from whichever Java is installed.
#pragma once

#include <jni.h>

#include <string>

namespace desktop {

/// A process can have one, once. Start it after the window and the sound, so that its signal handlers stay.
/// VELMIRA_JVM names the libjvm.so to use; with VELMIRA_CHECK_JNI set, the VM checks every JNI call.
class JavaMachine final {
public:
    /// Throws std::runtime_error when there is no VM to be had.
    explicit JavaMachine(const std::string& classPath);
    JavaMachine(const JavaMachine&) = delete;
    ~JavaMachine();

    /// For the thread that started the VM.
    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

} // namespace desktop
