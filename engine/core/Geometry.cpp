/*
 * Computes bounding boxes and inverts or applies 2D transforms.
 */
#include "core/Geometry.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

Rect boxAround(std::span<const Vec2> points) {
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const glm::mat2 linear(a, b, c, d);
    if (std::abs(glm::determinant(linear)) < 1e-12f)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const glm::mat2 undo = glm::inverse(linear);
    // With L the linear part, p = L q + t gives q = undo p - undo t, so the translation has to
    // pass through the inverted linear part as well.
    const glm::vec2 shift = undo * glm::vec2(-tx, -ty);
    return {undo[0].x, undo[0].y, undo[1].x, undo[1].y, shift.x, shift.y};
}

Rect Affine::boundsOf(const Rect& rect) const {
    const Vec2 corner = *this * rect.origin;
    const Vec2 along{a * rect.size.width, b * rect.size.width};
    const Vec2 up{c * rect.size.height, d * rect.size.height};
    // An edge that points left or down moves the box's origin by its negative part. A quarter turn
    // (a 0, b 1, c -1, d 0) of a 2 by 1 rectangle at the origin gives along (0, 2) and up (-1, 0),
    // so the box starts at (-1, 0) and measures 1 by 2.
    return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), std::abs(along.x) + std::abs(up.x),
            std::abs(along.y) + std::abs(up.y)};
}

} // namespace engine
