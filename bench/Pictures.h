// What the floors and the engine both draw, so that their times can be compared.
#pragma once

#include "graphics/Image.h"

namespace bench {

inline constexpr int kSpriteCount = 300;
inline constexpr int kSpriteSide = 64;

/// An opaque gradient.
engine::RefPtr<engine::Image> backdrop(int width, int height);
/// A disc with a soft edge that touches all four sides.
engine::RefPtr<engine::Image> disc();
/// The lower left corner of each sprite, all of which lie on the screen.
engine::Vec2 spriteCorner(int index);

} // namespace bench
