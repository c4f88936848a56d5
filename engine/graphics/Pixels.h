// What the graphics classes share about pixels: premultiplication, boxes of pixels, and reading them back.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

#include <algorithm>
#include <optional>

namespace engine {

class Image;

constexpr Color premultiplied(Color color) {
    return color.a == 255 ? color : color * Color{color.a, color.a, color.a, 255};
}

constexpr Rect rectBetween(Vec2 lowerLeft, Vec2 upperRight) {
    return {lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
}

constexpr bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

/// Has no area when the two do not overlap.
constexpr Rect overlap(const Rect& a, const Rect& b) {
    return rectBetween({std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())},
                       {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

/// Grows `bounds`, which is none at first, to hold `more`.
constexpr void include(std::optional<Rect>& bounds, const Rect& more) {
    const Rect a = bounds.value_or(more);
    bounds = rectBetween({std::min(a.left(), more.left()), std::min(a.bottom(), more.bottom())},
                         {std::max(a.right(), more.right()), std::max(a.top(), more.top())});
}

/// The lower left `width` by `height` pixels of the bound framebuffer, upright and still premultiplied.
RefPtr<Image> readPixels(int width, int height, int pixelsPerPoint);

} // namespace engine
