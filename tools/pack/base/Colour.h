#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pack {

/// A colour with straight alpha.
struct Colour {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t alpha = 255;

    /// Reads #rgb, #rrggbb or #rrggbbaa.
    static std::optional<Colour> parse(std::string_view text);

    /// #rrggbbaa
    std::string hex() const;
    std::vector<double> fractions() const {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
    }

    auto operator<=>(const Colour&) const = default;
};

} // namespace pack
