/*
 * Keeps the coin count in the settings store and opens purchases without charging for them: offer
 * compares the price with the count, leaves the details in UserManager and posts a notification.
 */
#include "framework/Coins.h"

#include "core/Settings.h"
#include "framework/Keys.h"
#include "framework/Notifications.h"
#include "framework/UserManager.h"

namespace velmira::coins {

int count() {
    return Settings::get().getInt(key::kCoinCount);
}

void addQuietly(int amount) {
    Settings::get().setInt(key::kCoinCount, count() + amount);
    Settings::get().flush();
}

void add(int amount) {
    addQuietly(amount);
    notification::post(notification::kRefreshCoinBar);
}

bool offer(int price, std::string iconFile, std::string unlockSql) {
    if (count() < price) {
        notification::post(notification::kShowNoCoin);
        return false;
    }
    UserManager* user = UserManager::getInstance();
    // The details go in before the post, so whoever answers it finds this purchase and not the
    // previous one.
    user->setItemUpdateSql(std::move(unlockSql));
    user->setSelItemIconName(std::move(iconFile));
    user->setSelItemIconNum(price);
    notification::post(notification::kShowBuyCoin);
    return true;
}

} // namespace velmira::coins
