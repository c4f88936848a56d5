/*
 * Picks the attachment a slot shows and works out where its vertices lie. A name is looked up in
 * the node's current skin and then in the default one; the shape found is placed by the bone
 * matrices as they stand at the moment of the call.
 */
#include "animation/Slot.h"

#include "animation/SkeletonNode.h"

namespace engine {

const Bone& Slot::bone() const {
    return skeleton_->bones()[setup_->bone];
}

Attachment* Slot::findAttachment(std::string_view skin, std::string_view name) const {
    for (const Choice& choice : choices_)
        if (choice.skin == skin && choice.attachment->name() == name)
            return choice.attachment;
    return nullptr;
}

std::string_view Slot::firstAttachmentName(std::string_view skin) const {
    const auto found = std::ranges::find(choices_, skin, &Choice::skin);
    return found == choices_.end() ? std::string_view() : found->attachment->name();
}

void Slot::computeVertices(std::vector<Vec2>& vertices) const {
    vertices.clear();
    if (!attachment_)
        return;
    const Affine& toSkeleton = bone().toSkeleton;
    for (const Vec2 vertex : attachment_->shape().vertices)
        vertices.push_back(toSkeleton * vertex);
    // Each bone that pulls a vertex has its own position for it, and the placed positions are
    // summed by share: x = 10 at 0.75 and x = 20 at 0.25 give 12.5.
    for (const auto& weights : attachment_->shape().weights) {
        Vec2& vertex = vertices.emplace_back();
        for (const auto& weight : weights)
            vertex += skeleton_->bones()[weight.bone].toSkeleton * weight.position * weight.share;
    }
}

bool Slot::hasPicture() const {
    return color_.a > 0 && region() && region()->page();
}

Attachment* Slot::suppliedBy(std::string_view skin) const {
    Attachment* own = findAttachment(skin, shownName_);
    return own ? own : findAttachment(kDefaultSkin, shownName_);
}

void Slot::show(std::string_view attachmentName) {
    // Kept even when no attachment is found, so that suppliedBy can try the name in another skin.
    // It is only a view, so its characters must outlive it.
    shownName_ = attachmentName;
    attachment_ = suppliedBy(skeleton_->skin());
}

void Slot::setToSetupPose() {
    color_ = setup_->color;
    show(setup_->attachment);
}

} // namespace engine
