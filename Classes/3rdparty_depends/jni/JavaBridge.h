// The body of every bridge: holds one of the host's service objects and calls its methods.
#pragma once

#include "3rdparty_depends/jni/JavaCall.h"

#include <memory>
#include <mutex>

namespace velmira {

/// The host may set a bridge up and tear it down on any thread, even during a call.
class JavaBridge {
public:
    /// A method of the host's object, and the line to log when it has no such method.
    struct Lookup : java::Method {
        const char* failure = "";
        bool optional = false; ///< Set-up goes on without it.
    };

protected:
    /// Takes the host's object and looks the methods up in order. The first failure ends the set-up, but
    /// what was found before it stays usable.
    bool bind(JNIEnv* env, jobject host, const char* classFailure, const char* objectFailure,
              std::initializer_list<const Lookup*> methods);
    /// Lets go of the host's object: the bridge is as new.
    void unbind();
    bool hasHost() const { return handles() != nullptr; }
    bool hasMethod(const Lookup& method) const;

    /// Logs `failure`, unless it is empty, when the call cannot be made or throws.
    java::Result call(const Lookup& method, std::string_view failure, java::Arguments arguments = {}) const;

private:
    struct Handles;

    std::shared_ptr<const Handles> handles() const;
    void publish(std::shared_ptr<const Handles> handles);

    mutable std::mutex mutex_;
    std::shared_ptr<const Handles> handles_;
};

} // namespace velmira
