// A place on a bone of a skeleton node that shows one attachment at a time. It lives as long as the node.
#pragma once

#include "animation/SkeletonData.h"

namespace engine {

struct Bone;
class SkeletonNode;

class Slot final {
public:
    Slot(SkeletonNode& skeleton, const SkeletonData::Slot& setup) : skeleton_(&skeleton), setup_(&setup) {}

    const std::string& name() const { return setup_->name; }
    const SkeletonData::Slot& setup() const { return *setup_; }
    SkeletonNode& skeleton() const { return *skeleton_; }
    const Bone& bone() const;

    /// A colour set here stays, unless the playing animation has keys for it.
    ColorF color() const { return color_; }
    void setColor(ColorF color) { color_ = color; }

    /// Null when the slot shows nothing.
    Attachment* attachment() const { return attachment_; }
    void setAttachment(Attachment* attachment) { attachment_ = attachment; }
    /// The attachment's region; null when there is none.
    AtlasRegion* region() const { return attachment_ ? attachment_->region() : nullptr; }
    /// This slot's attachment of that name in that skin alone; null when there is none.
    Attachment* findAttachment(std::string_view skin, std::string_view name) const;
    /// The name of the first attachment that the skin has for this slot; empty when it has none.
    std::string_view firstAttachmentName(std::string_view skin) const;

    /// Replaces `vertices` by those of the attachment as it is posed, in the skeleton node's space. A region
    /// gives its corners in the order of AttachmentShape::Corner.
    void computeVertices(std::vector<Vec2>& vertices) const;
    /// Whether drawing it could change a pixel.
    bool hasPicture() const;

private:
    friend class SkeletonNode;

    struct Choice {
        std::string_view skin;
        RefPtr<Attachment> attachment;
    };

    /// The attachment that the name last asked for has in that skin, or else in the default skin.
    Attachment* suppliedBy(std::string_view skin) const;
    void show(std::string_view attachmentName);
    void setToSetupPose();

    SkeletonNode* skeleton_ = nullptr;
    const SkeletonData::Slot* setup_ = nullptr;
    std::vector<Choice> choices_;
    ColorF color_;
    std::string_view shownName_;
    RefPtr<Attachment> attachment_;
};

} // namespace engine
