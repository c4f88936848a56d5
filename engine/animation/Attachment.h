// What a slot shows: a picture on a rectangle or a mesh, or an invisible polygon.
#pragma once

#include "animation/AtlasRegion.h"
#include "animation/Pose.h"

#include <cstdint>

namespace engine {

/// The geometry of an attachment, which never changes and is shared between skeletons.
struct AttachmentShape final : Ref {
    enum class Kind { Region, BoundingBox, Mesh, SkinnedMesh };
    /// The order of a region's vertices.
    enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

    /// One bone's pull on a vertex; the position is in that bone's space.
    struct Weight {
        int bone = 0;
        Vec2 position;
        float share = 0;
    };

    /// A region of that size, whose centre has the placement in its bone's space.
    static RefPtr<AttachmentShape> rectangle(const Pose& placement, Size size);

    Kind kind = Kind::Region;
    Pose placement; ///< Of a region.
    Size size;
    std::vector<Vec2> vertices;               ///< In the space of the slot's bone; none in a skinned mesh.
    std::vector<std::vector<Weight>> weights; ///< For each vertex of a skinned mesh.
    std::vector<Vec2> uvs;                    ///< Fractions of the region, from its top left corner.
    std::vector<std::uint16_t> triangles;
};

class Attachment final : public Ref {
public:
    using Kind = AttachmentShape::Kind;

    Attachment(std::string name, RefPtr<AttachmentShape> shape, RefPtr<AtlasRegion> region)
        : name_(std::move(name)), shape_(std::move(shape)), region_(std::move(region)) {}

    const std::string& name() const { return name_; }
    Kind kind() const { return shape_->kind; }
    const AttachmentShape& shape() const { return *shape_; }
    /// Null for a bounding box. It belongs to one skeleton node, so the game may repoint it.
    AtlasRegion* region() const { return region_; }

private:
    std::string name_;
    RefPtr<AttachmentShape> shape_;
    RefPtr<AtlasRegion> region_;
};

} // namespace engine
