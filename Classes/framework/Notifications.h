// The names of the game's notifications: `observe(notification::kShowNoCoin, ...)`,
// `notification::post(...)`.
#pragma once

#include "core/Notifications.h"

#include <string_view>

namespace velmira::notification {

/// The coins have changed.
inline constexpr std::string_view kRefreshCoinBar = "kRefreshCoinBar";
/// The states of options have changed in the database.
inline constexpr std::string_view kRefreshItemBar = "kRefreshItemBar";
/// The pending purchase has been paid for: the first is for the option bars, the second for the map.
inline constexpr std::string_view kRefreshItemIcon = "kRefreshItemIcon";
inline constexpr std::string_view kRefreshMapUI = "kRefreshMapUI";
/// Ask the scene for one of the two coin dialogs.
inline constexpr std::string_view kShowBuyCoin = "kShowBuyCoin";
inline constexpr std::string_view kShowNoCoin = "kShowNoCoin";
inline constexpr std::string_view kMoreGameLoadSucceed = "kMoreGameLoadSucceed";
/// Comes just before the new scene's onEnterTransitionDidFinish.
inline constexpr std::string_view kLoadingTransitionEnd = "LoadingTransitionEnd";
/// The game is about to be paused; it is back and the resume overlay has gone.
inline constexpr std::string_view kDidEnterBackground = "kDidEnterBackground";
inline constexpr std::string_view kDidEnterForeground = "kDidEnterForeground";

inline void post(std::string_view name) {
    engine::Notifications::get().post(name);
}

} // namespace velmira::notification
