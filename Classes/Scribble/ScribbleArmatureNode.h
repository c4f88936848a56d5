// A paint canvas that is a display of an armature's bone, and so moves with it.
#pragma once

#include "Scribble/ScribbleTouchNode.h"

#include <optional>

namespace engine {
class ArmatureBone;
}

namespace velmira {

/// Hand it to the bone with `setDisplay`, and name the bone here with `setBone`. Its touch listener does not
/// swallow.
class ScribbleArmatureNode final : public ScribbleTouchNode {
public:
    /// Where a display stands on its bone.
    struct SkinData {
        Vec2 position;
        Vec2 skew{}; ///< Radians.
        Vec2 scale{1, 1};
    };

    static ScribbleArmatureNode* create(Size size);
    using ScribbleTouchNode::init;
    bool init(Size size) override;

    /// From now on, painted points are measured from here.
    void setArmaturePosition(Vec2 position) { armaturePosition_ = position; }
    /// The point less the armature position; unchanged while none is set.
    Vec2 positionInArmature(Vec2 point) const { return point - armaturePosition_.value_or(Vec2{}); }

    /// The bone is not held, since it holds the canvas. A null one is reported and ignored.
    void setBone(ArmatureBone* bone);
    ArmatureBone* getBone() const { return bone_; }
    void setSkinData(const SkinData& data);
    const SkinData& getSkinData() const { return skinData_; }

    /// Puts the canvas back where its skin data says. Without a bone it is reported and does nothing.
    void updateArmatureTransform();
    /// The bone supplies the transform, so the one given is ignored.
    void setAdditionalTransform(const Affine&) { updateArmatureTransform(); }
    /// Straightens the skew out of a visible canvas, and shrinks a hidden one to nothing.
    void updateTransform();
    /// Draws as any node, then straightens itself for the next frame.
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    using ScribbleTouchNode::paint;
    void paint(Vec2 point) override;
    void paint(Vec2 from, Vec2 to) override;
    void paint(const std::vector<Vec2>& points) override;

private:
    void placeBySkinData();
    /// The painter works in the world, so a point of the armature is taken back there.
    Vec2 forPainter(Vec2 point) const;

    std::optional<Vec2> armaturePosition_;
    SkinData skinData_;
    ArmatureBone* bone_ = nullptr;
};

} // namespace velmira
