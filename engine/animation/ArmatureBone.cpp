/*
 * Keeps a bone's displays in a list, of which only the selected one is attached as a child.
 * Changes to the list go through selectDisplay, so that the child and displayIndex_ stay in step.
 * The bone's transform combines its rest, the current movement and the chain of parent bones.
 */
#include "animation/ArmatureBone.h"

#include "scene/Sprite.h"

namespace engine {

ArmatureBone::ArmatureBone(const ArmatureData::Bone& data, ArmatureBone* parentBone)
    : name_(data.name), parentBone_(parentBone) {
    setPosition(data.pose.position);
    // Nodes turn the opposite way to poses; toParentTransform negates the angle back.
    setRotation(-data.pose.rotation);
    setScale(data.pose.scale.x, data.pose.scale.y);
    setLocalZ(data.z);
    setCascadesColor(true);
    tint(data.color);
    for (const auto& [picture, centre] : data.displays) {
        Node* sprite = Sprite::create(picture);
        // A picture that cannot be made leaves an empty node, so that later displays keep their
        // indices.
        displays_.emplace_back(sprite ? sprite : Node::create())->setPosition(centre);
    }
    selectDisplay(data.display);
}

Node* ArmatureBone::displayAt(int index) const {
    return index >= 0 && index < std::ssize(displays_) ? displays_[index].get() : nullptr;
}

void ArmatureBone::selectDisplay(int index) {
    if (!displayAt(index))
        index = kNoDisplay;
    if (index == displayIndex_)
        return;
    if (Node* shown = displayNode())
        shown->detach();
    displayIndex_ = index;
    addChild(displayNode());
}

void ArmatureBone::setDisplay(int index, Node* display) {
    if (!display || index < 0 || display == displayAt(index))
        return;
    // Detaching may drop the last reference to the node, so this one keeps it alive.
    const RefPtr<Node> held = display;
    display->detach();
    const Node* replaced = displayAt(index);
    if (!replaced) {
        displays_.push_back(held);
        return;
    }
    const int shown = displayIndex_;
    display->setPosition(replaced->position());
    // The old display must be detached while it is still in the list. This also clears the index,
    // without which selecting the same one again would return early and never attach the new node.
    selectDisplay(kNoDisplay);
    displays_[index] = held;
    selectDisplay(shown);
}

void ArmatureBone::removeDisplay(int index) {
    if (!displayAt(index))
        return;
    if (index == displayIndex_)
        selectDisplay(kNoDisplay);
    else if (index < displayIndex_)
        --displayIndex_;
    displays_.erase(displays_.begin() + index);
}

Affine ArmatureBone::toParentTransform() const {
    const Affine own = Pose{position(), -rotation(), scale()}.changedBy(motion_).toAffine();
    // The parent bone is not the parent node, so its transform has to be applied here, up to the
    // root bone.
    return parentBone_ ? parentBone_->toParentTransform() * own : own;
}

void ArmatureBone::tint(ColorF color) {
    const Color bytes = color.toBytes();
    setColor(bytes);
    setOpacity(bytes.a);
}

} // namespace engine
