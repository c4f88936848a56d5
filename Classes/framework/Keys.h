// Every key of the settings store. The texts are in players' files, so their spellings stay.
#pragma once

#include <string_view>

namespace velmira::key {

// ---- Kept between launches. Whoever writes one flushes.

/// bool: the first-run values have been written.
inline constexpr std::string_view kIsLoaded = "kIs_Loaded";
/// bool: music and effects are on. See Sounds.h.
inline constexpr std::string_view kIsSound = "kIs_Sound";
/// int. See Coins.h.
inline constexpr std::string_view kCoinCount = "kCoinCount";
/// bool: the check for the daily reward has never run.
inline constexpr std::string_view kIsFirstShowDaily = "kIs_FirstShowDaily";
/// double: the time of the last daily check, in seconds since the epoch.
inline constexpr std::string_view kPreTime = "kPreTime";
/// int: the day, 1 to 7, whose reward is due next.
inline constexpr std::string_view kCurrDay = "kCurrDay";
/// bool: the rate-us prompt may still open by itself.
inline constexpr std::string_view kShowRateUs = "kShowRateUs";
/// bool: the map's third place has been bought.
inline constexpr std::string_view kIsMapPetCoin = "kIsMapPetCoin";
/// int. See Common.h.
inline constexpr std::string_view kFirstLoadGameTime = "FisrtLoadGameTime";
inline constexpr std::string_view kStatisticsChallengeNum = "StatisticsChallengeNum";
/// bool: followed by a place's number, says that the loading scene has led there.
inline constexpr std::string_view kRoomPrefix = "Room";

// ---- Reset at every launch: what one scene hands to another. They need no flush.

/// int: the map places opened in this launch.
inline constexpr std::string_view kDoSceneNum = "kDoSceneNum";
/// int: 1 while the map's welcome is still due.
inline constexpr std::string_view kFirstEnter = "firstEnter";
/// bool: the launch's first scene change has not ended.
inline constexpr std::string_view kFirstToHome = "firstToHome";
/// bool: the home screen, or the map, is on stage.
inline constexpr std::string_view kIsHomeToMap = "kIsHomeToMap";
inline constexpr std::string_view kMapScene = "mapSence";
/// bool: a button of the room has started a scene change.
inline constexpr std::string_view kTipEnterNext = "tipEnterNext";
/// bool: the room's hint has been shown for that pet. Nothing writes the one without a letter.
inline constexpr std::string_view kShowHandA = "showHandA";
inline constexpr std::string_view kShowHandB = "showHandB";
inline constexpr std::string_view kShowHandC = "showHandC";
inline constexpr std::string_view kShowHandD = "showHandD";
inline constexpr std::string_view kShowHand = "showHand";
/// int: the hair style applied last in the make-over.
inline constexpr std::string_view kHairIndex = "hairIndex";
/// bool: dress-up has yet to show that hair style.
inline constexpr std::string_view kSetHair = "sethari";
/// string: the skin that the pet wears in dress-up.
inline constexpr std::string_view kSkin = "skin";
/// bool: dress-up was entered straight from the room.
inline constexpr std::string_view kDressEnter = "dressEnter";
/// bool: house decorating has yet to prepare its zoom hint.
inline constexpr std::string_view kEnterHouseFirst = "enterHouseFirst";
/// bool: either, when true, would stop a dragged option from taking effect.
inline constexpr std::string_view kShowLock = "showLock";
inline constexpr std::string_view kPlayRework = "palyRework";

// ---- Written and never read.

inline constexpr std::string_view kIsGetCoin = "kIsGetCoin";
inline constexpr std::string_view kGoMapNum = "kGoMapNum";
inline constexpr std::string_view kSetSkin = "setskin";
inline constexpr std::string_view kCakeEnter = "cakeEnter";
inline constexpr std::string_view kBag4 = "bag4";
inline constexpr std::string_view kBag5 = "bag5";
inline constexpr std::string_view kCard3 = "card3";
inline constexpr std::string_view kCard4 = "card4";
inline constexpr std::string_view kCard5 = "card5";

} // namespace velmira::key
