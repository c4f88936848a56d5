// The one source of wall-clock time, which a test can set.
#pragma once

#include <cstdint>

namespace engine::wallclock {

/// Since the epoch.
std::int64_t milliseconds();
std::int64_t seconds();

/// Takes the clock off the system's: from now on it moves only through `advance`.
void set(std::int64_t millisecondsSinceEpoch);

/// Moves a clock that was set; the director passes it every frame's time.
void advance(double elapsedSeconds);

} // namespace engine::wallclock
