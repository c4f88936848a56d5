// How a drawn pixel is combined with what is there: source x its factor + destination x its factor.
#pragma once

namespace engine {

struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

/// Lays premultiplied colour over what is there.
inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdditive{Blend::Factor::One, Blend::Factor::One};
inline constexpr Blend kBlendReplace{Blend::Factor::One, Blend::Factor::Zero};
/// Erases what lies under the picture's opaque pixels.
inline constexpr Blend kBlendCutOut{Blend::Factor::Zero, Blend::Factor::OneMinusSourceAlpha};

} // namespace engine
