/*
 * Sends the player home through ControlManager and reopens one-day options by updating their
 * tables directly.
 */
#include "ad/MyAdManager.h"

#include "core/Singleton.h"
#include "framework/Common.h"
#include "framework/ControlManager.h"
#include "framework/DataManager.h"
#include "framework/Notifications.h"
#include "framework/OptState.h"

#include <fmt/core.h>

namespace velmira {

MyAdManager* MyAdManager::getInstance() {
    return &immortal<MyAdManager>();
}

void MyAdManager::backHome() {
    ControlManager::getInstance()->goHome();
}

void MyAdManager::addLock() {
    if (Common::daysSinceDailyCheck() == 0)
        return;
    // Each prefix completes one table name, so the first pass updates "petaopt". The where clause
    // leaves rows in any other state alone.
    for (const char* prefix : {"peta", "petb", "petc", "petd", "cake", "make", "house"}) {
        DataManager::getInstance()->update(fmt::format("update {}opt set state = {} where state = {} ",
                                                       prefix, static_cast<int>(OptState::Open),
                                                       static_cast<int>(OptState::OpenToday)));
    }
    // Posted after the last update, so that a listener that reads the tables finds the new states.
    notification::post(notification::kRefreshItemBar);
}

} // namespace velmira
