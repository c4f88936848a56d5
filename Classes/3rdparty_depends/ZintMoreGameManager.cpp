/*
 * Fronts MoreGamesJNI: it shows the host's screen, starts the preparation of its pictures and
 * returns their paths. The singleton also holds the delegate and the callbacks, but none of the
 * methods here calls them.
 */
#include "3rdparty_depends/ZintMoreGameManager.h"

#include "3rdparty_depends/crossplatform/android/moregames/MoreGamesJNI.h"
#include "core/Singleton.h"

namespace velmira {

ZintMoreGameManager* ZintMoreGameManager::getInstance() {
    return &engine::immortal<ZintMoreGameManager>();
}

void ZintMoreGameManager::show(MoreGameAnimationType animation,
                               const std::map<std::string, std::string>* parameters) {
    // Plain goes out as 1 and FromButton as 2, so renumbering the enum changes what the bridge
    // receives. A null `parameters` is passed on as it is.
    MoreGamesJNI::getInstance()->show(static_cast<int>(animation), parameters);
}

void ZintMoreGameManager::refresh() {
    MoreGamesJNI::getInstance()->initMoreGame();
}

std::vector<std::string> ZintMoreGameManager::getIconsPath() {
    return MoreGamesJNI::getInstance()->getIconsPath();
}

std::string ZintMoreGameManager::getDefaultAppIconPath() {
    return MoreGamesJNI::getInstance()->getDefaultAppIconPath();
}

std::string ZintMoreGameManager::getFirstAppIconPath() {
    return MoreGamesJNI::getInstance()->getFirstAppIconPath();
}

std::string ZintMoreGameManager::getButtonImagePath() {
    return MoreGamesJNI::getInstance()->getButtonImagePath();
}

std::string ZintMoreGameManager::getSmallButtonImagePath() {
    return MoreGamesJNI::getInstance()->getSmallButtonImagePath();
}

} // namespace velmira
