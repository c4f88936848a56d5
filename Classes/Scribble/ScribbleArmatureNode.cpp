/*
 * Places a paint canvas by its bone's skin data and turns painted points back into world points
 * for the inherited painting. After a visible draw the skew gives way to a plain rotation, which
 * lasts until the skin data is applied again.
 */
#include "Scribble/ScribbleArmatureNode.h"

#include "animation/ArmatureBone.h"
#include "core/Log.h"

namespace velmira {
namespace {

bool checkBone(const ArmatureBone* bone) {
    return log::check(bone, "bone can not be null");
}

} // namespace

ScribbleArmatureNode* ScribbleArmatureNode::create(Size size) {
    return createAndInit<ScribbleArmatureNode>(size);
}

bool ScribbleArmatureNode::init(Size size) {
    if (!ScribbleTouchNode::init(size))
        return false;
    setSwallowsTouches(false);
    return true;
}

void ScribbleArmatureNode::setBone(ArmatureBone* bone) {
    if (checkBone(bone))
        bone_ = bone;
}

void ScribbleArmatureNode::setSkinData(const SkinData& data) {
    // The data is stored and applied even without a bone; the check at the end merely reports.
    skinData_ = data;
    placeBySkinData();
    checkBone(bone_);
}

void ScribbleArmatureNode::updateArmatureTransform() {
    if (checkBone(bone_))
        placeBySkinData();
}

void ScribbleArmatureNode::placeBySkinData() {
    setScale(skinData_.scale.x, skinData_.scale.y);
    setRotationSkew(toDegrees(skinData_.skew.x), -toDegrees(skinData_.skew.y));
    setPosition(skinData_.position);
}

void ScribbleArmatureNode::updateTransform() {
    if (!isVisible())
        return setScale(0);
    // The rotation comes from the direction of the x axis alone. For a = 0 and b = 1 the angle is
    // 90 degrees, set as -90.
    const Affine transform = toParentTransform();
    setPosition({transform.tx, transform.ty});
    setRotation(-toDegrees(std::atan2(transform.b, transform.a)));
}

void ScribbleArmatureNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible())
        return;
    ScribbleTouchNode::visit(renderer, parentToWorld);
    updateTransform();
}

void ScribbleArmatureNode::paint(Vec2 point) {
    ScribbleTouchNode::paint(forPainter(point));
}

void ScribbleArmatureNode::paint(Vec2 from, Vec2 to) {
    ScribbleTouchNode::paint(forPainter(from), forPainter(to));
}

void ScribbleArmatureNode::paint(const std::vector<Vec2>& points) {
    for (const Vec2 point : points)
        paint(point);
}

Vec2 ScribbleArmatureNode::forPainter(Vec2 point) const {
    // The armature is looked for two levels up, as the parent's parent. With the armature position
    // at (100, 50), the point (130, 70) becomes (30, 20) and is then taken from the armature's
    // space to the world.
    const Node* armature = armaturePosition_ && parent() ? parent()->parent() : nullptr;
    return armature ? armature->toWorld(positionInArmature(point)) : positionInArmature(point);
}

} // namespace velmira
