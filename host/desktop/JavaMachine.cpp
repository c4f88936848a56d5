#include "desktop/JavaMachine.h"

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <dlfcn.h>

namespace desktop {
namespace {

std::vector<std::string> placesOfJvm() {
    if (const char* chosen = std::getenv("VELMIRA_JVM"))
        return {chosen};
    std::vector<std::string> places{VELMIRA_BUILD_JVM};
    if (const char* javaHome = std::getenv("JAVA_HOME"))
        places.push_back(javaHome + std::string("/lib/server/libjvm.so"));
    return places;
}

/// Loaded by hand, so that the game still starts on a machine without Java.
auto* findCreateFunction() {
    for (const auto& place : placesOfJvm())
        if (void* library = ::dlopen(place.c_str(), RTLD_NOW | RTLD_GLOBAL))
            if (void* function = ::dlsym(library, "JNI_CreateJavaVM"))
                return reinterpret_cast<decltype(&JNI_CreateJavaVM)>(function);
    throw std::runtime_error("no Java VM was found");
}

std::vector<std::string> optionsFor(const std::string& classPath) {
    std::vector<std::string> options{
        "-Djava.class.path=" + classPath,
        // The services do next to nothing, so the VM needs no compiler and hardly a heap.
        "-Xint", "-Xms2m", "-Xmx16m", "-XX:+UseSerialGC", "-XX:-UsePerfData",
        // The VM fences the game's own stack in at this size.
        "-Xss8m",
        // Ctrl-C and SIGTERM are the window's, which saves before it closes.
        "-Xrs"};
    if (std::getenv("VELMIRA_CHECK_JNI"))
        options.emplace_back("-Xcheck:jni");
    return options;
}

} // namespace

JavaMachine::JavaMachine(const std::string& classPath) {
    auto texts = optionsFor(classPath);
    std::vector<JavaVMOption> options;
    options.reserve(texts.size());
    for (auto& text : texts)
        options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_TRUE};

    void* env = nullptr;
    if (findCreateFunction()(&vm_, &env, &arguments) != JNI_OK)
        throw std::runtime_error("the Java VM did not start");
    env_ = static_cast<JNIEnv*>(env);

    // The VM adopts the user's locale for the whole process, where "0.5" in a content file may read as 0.
    std::setlocale(LC_NUMERIC, "C");
}

JavaMachine::~JavaMachine() {
    vm_->DestroyJavaVM();
}

} // namespace desktop

#ifdef __SANITIZE_ADDRESS__
/// The sanitizer misjudges the thread-local storage of the VM's libraries, and crashes in its check for
/// leaks.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// The VM keeps its pointers where the sanitizer does not look, and SDL drops an error of the desktop bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libzip.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
