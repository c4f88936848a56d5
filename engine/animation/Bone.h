// A joint of a skeleton node, as it stands now.
#pragma once

#include "animation/Pose.h"

#include <string_view>

namespace engine {

struct Bone {
    /// Where the joint is, in the skeleton node's space.
    Vec2 skeletonPosition() const { return toSkeleton * Vec2{}; }

    std::string_view name;
    Pose pose;         ///< In its parent bone.
    Affine toSkeleton; ///< As of the node's last update.
};

} // namespace engine
