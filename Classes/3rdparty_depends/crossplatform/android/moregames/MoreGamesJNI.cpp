/*
 * Calls one Java object's methods by name and signature and turns the results into strings, lists
 * or log lines. A wrapper works only once init has found its method; it then hands its Lookup to
 * JavaBridge::call. The string getters share getPath, so a failed call and a null both reach the
 * caller as an empty string. Control comes back the other way through onDownloadImagesFinished,
 * which passes the notice to the manager's callback and then to its delegate.
 */
#include "3rdparty_depends/crossplatform/android/moregames/MoreGamesJNI.h"

#include "3rdparty_depends/ZintMoreGameDelegate.h"
#include "3rdparty_depends/ZintMoreGameManager.h"
#include "core/Singleton.h"

#include <fmt/core.h>

namespace velmira {
namespace {

using Lookup = JavaBridge::Lookup;

constexpr const char* kGivesText = "()Ljava/lang/String;";
// JavaBridge keys its method table by the address of these constants, so a call must pass the very
// object that bind received; an equal copy would not be found.
constexpr Lookup kInit{{"init", "()V"}, "get Method init Failed!"};
constexpr Lookup kRefreshIcons{{"refreshIcons", "()V"}, "get Method refreshIcons Failed!"};
constexpr Lookup kShow{{"show", "(ILjava/util/HashMap;)V"}, "get Method show Failed!"};
constexpr Lookup kIcons{{"getIconsPath", "()Ljava/util/ArrayList;"}, "get Method getLocalPath Failed!"};
constexpr Lookup kButton{{"getButtonImagePath", kGivesText}, "get Method getButtonImagePath Failed!"};
constexpr Lookup kDefaultIcon{{"getDefaultAppIconPath", kGivesText},
                              "get Method getDefaultAppIconPath Failed!"};
constexpr Lookup kFirstIcon{{"getFirstAppIconPath", kGivesText}, "get Method getFirstAppIconPath Failed!"};
constexpr Lookup kSmallButton{{"getSmallButtonImagePath", kGivesText},
                              "get Method getSmallButtonImagePath Failed!"};

void reportPath(std::string_view path) {
    java::report(fmt::format("----+++---{}", path));
}

} // namespace

MoreGamesJNI* MoreGamesJNI::getInstance() {
    return &engine::immortal<MoreGamesJNI>();
}

bool MoreGamesJNI::init(JNIEnv* env, jobject host) {
    // bind stops at the first missing required method, so the order counts: without show, only
    // kInit and kRefreshIcons can be called.
    return bind(
        env, host, "get MoreGames class Failed!", "Cache Java Obj Failed!",
        {&kInit, &kRefreshIcons, &kShow, &kIcons, &kButton, &kDefaultIcon, &kFirstIcon, &kSmallButton});
}

void MoreGamesJNI::show(int animation, const java::TextMap* parameters) {
    call(kShow, "MoreGamesJNI::show() failed!", {animation, parameters});
}

void MoreGamesJNI::initMoreGame() {
    call(kInit, "MoreGamesJNI::init failed!");
}

void MoreGamesJNI::refresh() {
    call(kRefreshIcons, "MoreGamesJNI::refresh() failed!");
}

java::TextList MoreGamesJNI::getIconsPath() {
    // A failed call and a null list both become an empty list.
    auto paths = call(kIcons, "MoreGamesJNI::getIconsPath() failed!").valueOr(java::TextList());
    for (const auto& path : paths)
        reportPath(path);
    return paths;
}

std::string MoreGamesJNI::getDefaultAppIconPath() {
    return getPath(kDefaultIcon, kDefaultIcon.failure);
}

std::string MoreGamesJNI::getFirstAppIconPath() {
    return getPath(kFirstIcon, "get getFirstAppIconPath Failed!");
}

std::string MoreGamesJNI::getSmallButtonImagePath() {
    return getPath(kSmallButton, kSmallButton.failure);
}

std::string MoreGamesJNI::getButtonImagePath() {
    return getPath(kButton, kButton.failure);
}

void MoreGamesJNI::onDownloadImagesFinished() {
    java::report("----------->MoreGamesJNI::onDownloadImagesFinished()");
    const ZintMoreGameManager* manager = ZintMoreGameManager::getInstance();
    // A copy, since the callback may replace itself.
    if (const auto callback = manager->downloadImagesFinished) {
        java::report("----------->MoreGamesJNI::downloadImagesFinished is not null");
        callback();
    }
    // Read after the callback has run, so a delegate that the callback cleared is not called.
    if (manager->delegate) {
        java::report("----------->MoreGamesJNI:delegate is not null");
        manager->delegate->downloadImagesFinished();
    }
}

std::string MoreGamesJNI::getPath(const Lookup& method, std::string_view failure) {
    const java::Result result = call(method, failure);
    std::string path = result.valueOr(std::string());
    // A failed call gets no line here, since call has already logged it.
    if (result.isNull())
        java::report(fmt::format("Method {} return NULL!", method.name));
    else if (result.succeeded)
        reportPath(path);
    return path;
}

} // namespace velmira
