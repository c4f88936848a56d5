// Small visual effects that scenes, bars and popups share.
#pragma once

#include "Prelude.h"
#include "core/Color.h"

#include <string_view>

namespace engine {
class Node;
}

namespace velmira {

/// The colour of the backdrop behind every popup.
inline constexpr Color kDimColor{0, 0, 0, 180};

/// Replaces the parent's child with that tag by the particle effect, whose z is the tag too.
void replaceParticles(Node& parent, std::string_view file, Vec2 position, int tag);

} // namespace velmira
