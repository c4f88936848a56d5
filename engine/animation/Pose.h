// Where a bone stands in its parent, and the timelines that move it from there.
#pragma once

#include "animation/Timeline.h"

namespace engine {

struct Pose {
    /// Scale, then rotation, then translation.
    Affine toAffine() const;
    /// This pose with the position and rotation of `change` added, and scaled by its scale.
    Pose changedBy(const Pose& change) const;

    Vec2 position;
    float rotation = 0; ///< Degrees counter-clockwise, unlike a node's.
    Vec2 scale{1, 1};
};

struct PoseTimelines {
    /// The change to the setup pose.
    Pose at(float time) const;

    Timeline<Vec2> translate;
    Timeline<float> rotate;
    Timeline<Vec2> scale;
};

} // namespace engine
