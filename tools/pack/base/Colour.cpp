/*
 * Converts colours from and to hex text; parse() takes several spellings, and hex() gives just
 * one, in lower case with alpha.
 */
#include "base/Colour.h"

#include <fmt/core.h>

#include <charconv>

namespace pack {

std::optional<Colour> Colour::parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    std::string digits(text.substr(1));
    // Short forms grow to eight digits: #f80 becomes ff8800 and then ff8800ff. Other lengths fail
    // below, as does a character that is no hex digit, since from_chars stops in front of it.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return Colour{uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}

std::string Colour::hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", red, green, blue, alpha);
}

} // namespace pack
