// Reads numbers out of the headers of picture and font files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {

/// The `count` bytes from `at` on, highest first. Bytes beyond the end are left out.
constexpr std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

} // namespace engine
