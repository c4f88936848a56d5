// A skeleton node with operations for dressing and measuring one slot at a time.
#pragma once

#include "Prelude.h"
#include "animation/SkeletonNode.h"

namespace velmira {

/// A name that matches nothing changes nothing, and gives false, null or zero.
class SpineNode final : public SkeletonNode {
public:
    // Null when the data is null or a file does not load.
    static SpineNode* createWithData(SkeletonData* data);
    static SpineNode* createWithFile(std::string_view skeletonFile, Atlas* atlas, float scale = 1);
    static SpineNode* createWithFile(std::string_view skeletonFile, std::string_view atlasFile,
                                     float scale = 1);

    using SkeletonNode::SkeletonNode;

    /// Shows in the slot the other skin's counterpart of its attachment. True when the slot was found, even
    /// if the other skin has no such attachment.
    bool replacementParts(std::string_view skinName, std::string_view slotName);
    /// Shows the picture, at its own size, in the slot; the skin keeps the old attachment.
    bool changeSkin(std::string_view slotName, std::string_view imageFile);
    /// A region of the whole texture, placed like the slot's region or in the middle of its mesh.
    RefPtr<Attachment> regionWithTexture(Texture* texture, std::string_view slotName);

    /// Where the slot's bone stands in its parent bone.
    Vec2 getP1(std::string_view slotName);
    /// The box round the slot's attachment in the parent's space, leaving this node's rotation out.
    Rect getBoundingBoxBySold(std::string_view slotName);
    /// Lays a copy of the slot's picture over the skeleton and fades it out.
    void soldPlayAction(std::string_view slotName);

private:
    Slot* findShowingSlot(std::string_view name);
};

} // namespace velmira
