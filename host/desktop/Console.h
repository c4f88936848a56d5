// How a desktop program meets its terminal: the sizes it is given and the log lines it shows.
#pragma once

#include "core/Geometry.h"
#include "core/Log.h"

#include <string>

namespace desktop {

/// Reads "1136x640". Throws std::runtime_error on anything else.
engine::Size parseSize(const std::string& text);

/// A log sink that counts the host bridges' lines as debugging: they all come as errors, good news included.
void printQuietly(engine::log::Level level, std::string_view tag, std::string_view text);

/// Without a sound card ALSA prints a screenful by itself. Call this before the sound is opened.
void silenceAlsa();

} // namespace desktop
