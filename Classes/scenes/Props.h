// What several scenes put on their stage.
#pragma once

#include "Prelude.h"
#include "scene/Node.h"

#include <string_view>

namespace engine {
class SkeletonNode;
}

namespace velmira {

/// Adds a strip that stands on the bottom edge of the screen.
void addForeground(Node& scene, std::string_view picture, int z);

/// Adds the pet in its stored look, with its feet on a design point. Null when its skeleton does not load.
SkeletonNode* addDressedPet(Node& scene, std::string_view pet, Vec2 feet, float scale, int z,
                            int tag = kNoTag);

/// Adds a tapping hand, with its fingertip at a point of the parent's own space. Null when it does not load.
Node* addHintHand(Node& parent, Vec2 fingertip, int z = 0);

} // namespace velmira
