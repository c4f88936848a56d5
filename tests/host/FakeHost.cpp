/*
 * Starts a Java VM with JNI checks on, gives the bridges their fake service objects, and passes
 * scripted answers and recorded calls to and from a Java class through static calls.
 */
#include "host/FakeHost.h"

#include "3rdparty_depends/crossplatform/android/RuntimePermisson/RuntimePermissionJNI.h"
#include "3rdparty_depends/crossplatform/android/analytics/AnalyticsJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/NewBlastJNI.h"
#include "3rdparty_depends/crossplatform/android/internallibrary/SystemFunctionJNI.h"
#include "3rdparty_depends/crossplatform/android/moregames/MoreGamesJNI.h"
#include "desktop/Folders.h"

using namespace velmira;

namespace {

constexpr const char* kScript = "fake/Script";

// Sets the variable here because this runs before machine_ is constructed, which is when the VM
// starts.
std::string checkedClassPath() {
    ::setenv("VELMIRA_CHECK_JNI", "1", 1);
    return desktop::folders::libraries() / "fake_host.jar";
}

} // namespace

FakeHost::FakeHost() : machine_(checkedClassPath()) {
    JavaVM* vm = nullptr;
    env()->GetJavaVM(&vm);
    // Called by hand, since a VM does so itself only for a library that Java loads.
    JNI_OnLoad(vm, nullptr);
}

// Results are ignored, so a partial host still reaches all five bridges.
void FakeHost::setUpAll(const char* type) const {
    setUp<AnalyticsJNI>(type);
    setUp<SystemFunctionJNI>(type);
    setUp<NewBlastJNI>(type);
    setUp<MoreGamesJNI>(type);
    setUp<RuntimePermissionJNI>(type);
}

void FakeHost::answer(std::string_view method, std::string_view text) const {
    java::callStatic(kScript, {"answer", "(Ljava/lang/String;Ljava/lang/String;)V"}, {method, text});
}

std::vector<std::string> FakeHost::takeCalls() const {
    return java::callStatic(kScript, {"takeCalls", "()Ljava/util/ArrayList;"})
        .valueOr(java::TextList{"no script"});
}

int FakeHost::countHeld() const {
    // A failed call gives -1, which no real count can equal.
    return java::callStatic(kScript, {"countHeld", "()I"}).valueOr(-1);
}
