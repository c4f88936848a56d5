// Colours as bytes and as fractions. Neither is premultiplied.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
    /// Tints one colour with another, channel by channel.
    constexpr Color operator*(Color tint) const {
        // Adding 127 rounds to the nearest: 50 * 100 / 255 is 19.6 and gives 20 instead of 19. A
        // tint of 255 leaves the channel as it is.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr ColorF from(Color c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    /// Rounds each channel, clamped to 0..1, to a byte.
    constexpr Color toBytes() const {
        const auto byte = [](float v) {
            // Doubling, adding 1 and halving rounds v * 255 to the nearest: 0.25 gives 127, then
            // 128, then 64. A byte that came through `from` returns unchanged, even if the
            // fraction lands a hair below it.
            return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : (static_cast<int>(v * 510) + 1) / 2);
        };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    // Results may leave 0..1, as nothing is clamped before toBytes; a sum can pass 1 and be scaled
    // back down without loss.
    constexpr ColorF operator+(ColorF o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr ColorF operator*(ColorF o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr ColorF operator*(float factor) const {
        return {r * factor, g * factor, b * factor, a * factor};
    }
    constexpr bool operator==(const ColorF&) const = default;
};

} // namespace engine
