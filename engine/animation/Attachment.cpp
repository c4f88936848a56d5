/*
 * Builds the four-cornered shape of a region attachment from its placement and size.
 */
#include "animation/Attachment.h"

namespace engine {

RefPtr<AttachmentShape> AttachmentShape::rectangle(const Pose& placement, Size size) {
    auto shape = makeRef<AttachmentShape>();
    shape->placement = placement;
    shape->size = size;
    // The order must match Corner. The uv (0, 1) gives (-0.5, -0.5), the bottom left, because uvs
    // run downwards and vertices upwards.
    shape->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    shape->triangles = {BottomLeft, TopLeft, TopRight, TopRight, BottomRight, BottomLeft};
    for (const Vec2 uv : shape->uvs)
        shape->vertices.push_back(placement.toAffine() * size.pointAt({uv.x - 0.5f, 0.5f - uv.y}));
    return shape;
}

} // namespace engine
