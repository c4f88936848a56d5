/*
 * Turns a pose into a matrix, and combines a setup pose with the change that its timelines give.
 */
#include "animation/Pose.h"

namespace engine {

Affine Pose::toAffine() const {
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Pose Pose::changedBy(const Pose& change) const {
    return {position + change.position,
            rotation + change.rotation,
            {scale.x * change.scale.x, scale.y * change.scale.y}};
}

Pose PoseTimelines::at(float time) const {
    // The defaults are neutral: changedBy adds nothing and multiplies the scale by one, which
    // leaves the setup pose.
    return {translate.blendAt(time, {}), rotate.blendAt(time, 0), scale.blendAt(time, {1, 1})};
}

} // namespace engine
