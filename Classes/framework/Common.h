// The clock in whole seconds since the epoch, the calendar, and two stored counters.
#pragma once

#include <cstdint>

namespace velmira {

class Common final {
public:
    Common() = delete;

    static std::int64_t getCurrentTime();
    /// The seconds from `time` until now.
    static std::int64_t getTimeDistance(std::int64_t time);
    /// The local calendar date of a time, as a number that grows by one each day.
    static std::int64_t localDay(std::int64_t time);
    /// The calendar days since the last daily check: 0 if it was today, 1 if yesterday.
    static std::int64_t daysSinceDailyCheck();

    static void saveInitLoadGameTime();
    static int getInitLoadGameTime();
    static void addChallengeNum();
    static int getStatisticsChallengeNum();
};

} // namespace velmira
