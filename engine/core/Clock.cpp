/*
 * Reads the time from the system clock or, once `set` has run, from a stored count of
 * microseconds, fine enough that frames of a fraction of a millisecond still add up.
 */
#include "core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::wallclock {
namespace {
std::atomic<bool> isSet = false;
std::atomic<std::int64_t> setMicroseconds = 0;
} // namespace

std::int64_t milliseconds() {
    if (isSet)
        return setMicroseconds / 1000;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::int64_t seconds() {
    return milliseconds() / 1000;
}

void set(std::int64_t millisecondsSinceEpoch) {
    // Stored before the flag, so a thread that sees isSet also sees this time.
    setMicroseconds = millisecondsSinceEpoch * 1000;
    isSet = true;
}

void advance(double elapsedSeconds) {
    setMicroseconds += std::llround(elapsedSeconds * 1e6);
}

} // namespace engine::wallclock
