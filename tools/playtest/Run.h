// Plays a whole script. Each launch of the game is a process of its own, as it is on a device.
#pragma once

#include "Options.h"
#include "Script.h"

namespace playtest {

/// `clock` is the wall clock at the first launch, in milliseconds. Says on standard error what went wrong,
/// a crash included, and at which line.
bool run(const Script& script, const Options& options, std::int64_t clock);

} // namespace playtest
