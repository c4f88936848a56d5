// The storage behind every process-wide service.
#pragma once

namespace engine {

/// The one T, made on first use and never destroyed, so no destructor at exit finds a service already gone.
/// Call it from a .cpp file, so that the library and its hosts share the instance.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

} // namespace engine
