// What the command line asks of a playtest run.
#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <filesystem>

namespace playtest {

struct Options {
    engine::Size size;
    std::filesystem::path data;
    std::filesystem::path content;
    std::filesystem::path shots = ".";
    std::uint32_t seed = 1;
    bool withoutHost = false;
    bool withAudio = false;
    bool tracesCoins = false;
};

} // namespace playtest
