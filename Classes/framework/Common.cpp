/*
 * Reads the wall clock, turns times into local calendar days and keeps two numbers in the settings
 * store. The daily check compares day numbers, not elapsed seconds, so it turns over at local
 * midnight.
 */
#include "framework/Common.h"

#include "Prelude.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "framework/Keys.h"

#include <algorithm>
#include <ctime>

namespace velmira {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
/// A damaged store may hold any number; the calendar reaches at least this far.
constexpr double kFarthestTime = 1e15;

void storeAndDiscard(std::string_view key, int value) {
    Settings::get().setInt(key, value);
    Settings::discard();
}

} // namespace

std::int64_t Common::getCurrentTime() {
    return wallclock::seconds();
}

std::int64_t Common::getTimeDistance(std::int64_t time) {
    return getCurrentTime() - time;
}

// Takes the local date, drops the time of day and reads the result as if it were UTC, where each
// day has exactly 86400 seconds. The division therefore leaves no remainder, and daylight saving
// cannot shift a day. 23:59 and 00:01 two minutes later give numbers that differ by 1.
std::int64_t Common::localDay(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm date{};
    ::localtime_r(&seconds, &date);
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    return ::timegm(&date) / kSecondsPerDay;
}

std::int64_t Common::daysSinceDailyCheck() {
    // The clamp must come before the cast, since converting a double beyond the range of int64 is
    // undefined.
    const double checked =
        std::clamp(Settings::get().getDouble(key::kPreTime), -kFarthestTime, kFarthestTime);
    return localDay(getCurrentTime()) - localDay(static_cast<std::int64_t>(checked));
}

void Common::saveInitLoadGameTime() {
    storeAndDiscard(key::kFirstLoadGameTime, static_cast<int>(getCurrentTime()));
}

int Common::getInitLoadGameTime() {
    return Settings::get().getInt(key::kFirstLoadGameTime);
}

void Common::addChallengeNum() {
    storeAndDiscard(key::kStatisticsChallengeNum, getStatisticsChallengeNum() + 1);
}

int Common::getStatisticsChallengeNum() {
    return Settings::get().getInt(key::kStatisticsChallengeNum);
}

} // namespace velmira
