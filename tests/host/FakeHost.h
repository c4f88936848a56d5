// A real Java VM, checking every JNI call, whose service objects record their calls and answer as they are
// told.
#pragma once

#include "desktop/JavaMachine.h"

#include <vector>

class FakeHost final {
public:
    /// A partial host has only a few of the methods; tests/host/java/fake has both classes.
    static constexpr const char* kWhole = "fake/WholeHost";
    static constexpr const char* kPartial = "fake/PartialHost";

    FakeHost();

    /// Hands each bridge a new object of the class.
    void setUpAll(const char* type = kWhole) const;
    template <class Bridge>
    bool setUp(const char* type = kWhole) const {
        env()->PushLocalFrame(2);
        jclass found = env()->FindClass(type);
        jobject object = env()->NewObject(found, env()->GetMethodID(found, "<init>", "()V"));
        const bool complete = !env()->ExceptionCheck() && Bridge::getInstance()->init(env(), object);
        env()->PopLocalFrame(nullptr);
        return complete;
    }

    /// What the method gives from now on, as a text; a list has commas. "throw" makes it throw.
    void answer(std::string_view method, std::string_view text) const;
    /// The calls since the last time, each as "method[argument, argument]".
    std::vector<std::string> takeCalls() const;
    /// How many of the service objects, arguments and results native code still refers to.
    int countHeld() const;

    JNIEnv* env() const { return machine_.env(); }

private:
    desktop::JavaMachine machine_;
};
