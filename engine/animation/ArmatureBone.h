// A joint of an armature that shows one of a list of displays, which may be any nodes.
#pragma once

#include "animation/ArmatureData.h"
#include "scene/Node.h"

namespace engine {

/// Every bone is a child of its armature, so that bones draw by z whatever their nesting. Its position,
/// rotation and scale are its rest in the parent bone; the playing movement is added to them. The selected
/// display is the bone's child: it runs actions and converts points like any node.
class ArmatureBone final : public Node {
public:
    ArmatureBone(const ArmatureData::Bone& data, ArmatureBone* parentBone);

    const std::string& name() const { return name_; }

    /// Shows that display; kNoDisplay, or an index without a display, shows none.
    void selectDisplay(int index);
    int displayIndex() const { return displayIndex_; }
    /// The display on show, or null.
    Node* displayNode() const { return displayAt(displayIndex_); }
    Node* displayAt(int index) const;

    /// Puts the node at that index, where the display that it replaces stood; past the end it is appended.
    void setDisplay(int index, Node* display);
    /// Takes the display out of the list. When it was on show, the bone shows none.
    void removeDisplay(int index);

    /// From the bone's space to the armature's.
    Affine toParentTransform() const override;

private:
    friend class ArmatureNode;

    void tint(ColorF color);

    std::string name_;
    RefPtr<ArmatureBone> parentBone_;
    RefVector<Node> displays_;
    int displayIndex_ = kNoDisplay;
    Pose motion_;
};

} // namespace engine
