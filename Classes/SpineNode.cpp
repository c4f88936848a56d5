/*
 * Extends a skeleton with ways to dress and inspect single slots. An attachment can be swapped for
 * another skin's counterpart, or for a plain rectangle that shows a loaded picture where the old
 * attachment lay. The same placement also serves to lay a fading copy of a slot's picture over the
 * skeleton. Slots are looked up by name on each call, and an unknown name yields an empty result
 * or no action.
 */
#include "SpineNode.h"

#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

constexpr float kFadeSeconds = 3;

/// The box round the slot's vertices, taken through `transform`.
Rect boxOf(const Slot& slot, const Affine& transform) {
    std::vector<Vec2> vertices;
    slot.computeVertices(vertices);
    for (Vec2& vertex : vertices)
        vertex = transform * vertex;
    return boxAround(vertices);
}

Pose placementOf(const Slot& slot) {
    // A region carries its own placement relative to the bone. Other kinds get the middle of their
    // box, taken back from the skeleton's space into the bone's, without any rotation of their
    // own.
    if (slot.attachment()->kind() == Attachment::Kind::Region)
        return slot.attachment()->shape().placement;
    return {.position = boxOf(slot, slot.bone().toSkeleton.inverse()).centre()};
}

Sprite* spriteOf(const AtlasRegion& region, Texture& texture) {
    // Opposite corners of the region in texture pixels. They come in reverse order when the region
    // is flipped, so the box puts them right and the sprite is flipped instead.
    const Vec2 corners[] = {texture.size().pointAt(region.textureCoordinates({0, 0})),
                            texture.size().pointAt(region.textureCoordinates({1, 1}))};
    Sprite* sprite = Sprite::create(&texture);
    sprite->setTextureRect(boxAround(corners));
    sprite->setFlippedY(corners[0].y > corners[1].y);
    return sprite;
}

} // namespace

SpineNode* SpineNode::createWithData(SkeletonData* data) {
    return data ? makeForFrame<SpineNode>(*data) : nullptr;
}

SpineNode* SpineNode::createWithFile(std::string_view skeletonFile, Atlas* atlas, float scale) {
    return createWithData(SkeletonData::load(skeletonFile, atlas, scale));
}

SpineNode* SpineNode::createWithFile(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
    return createWithFile(skeletonFile, Atlas::load(atlasFile), scale);
}

bool SpineNode::replacementParts(std::string_view skinName, std::string_view slotName) {
    Slot* slot = findSlot(slotName);
    if (!slot || !data().findSkin(skinName))
        return false;
    // The attachment to replace is named by the current skin, or by the slot's setup when no skin
    // is set.
    const std::string_view name =
        skin().empty() ? slot->setup().attachment : slot->firstAttachmentName(skin());
    if (name.empty() && !skin().empty())
        return false;
    // A skin without a counterpart leaves the slot as it is, and the call still succeeds.
    if (Attachment* counterpart = slot->findAttachment(skinName, name))
        slot->setAttachment(counterpart);
    return true;
}

bool SpineNode::changeSkin(std::string_view slotName, std::string_view imageFile) {
    const auto attachment = regionWithTexture(TextureCache::get().load(imageFile), slotName);
    // An attachment is made only for a slot that was found, so this second lookup needs no check.
    if (attachment)
        findSlot(slotName)->setAttachment(attachment);
    return attachment;
}

RefPtr<Attachment> SpineNode::regionWithTexture(Texture* texture, std::string_view slotName) {
    // The slot must be showing something, because the new rectangle takes its placement from the
    // present attachment.
    const Slot* slot = findShowingSlot(slotName);
    if (!texture || !slot)
        return nullptr;
    const auto region = makeRef<AtlasRegion>(slot->name(), texture->size());
    region->cover(makeRef<AtlasPage>(slot->name(), texture));
    // The size comes from the picture, not from the old attachment: a 64 by 32 texture gives a 64
    // by 32 rectangle.
    return makeRef<Attachment>(slot->name(), AttachmentShape::rectangle(placementOf(*slot), texture->size()),
                               region);
}

Vec2 SpineNode::getP1(std::string_view slotName) {
    const Slot* slot = findSlot(slotName);
    // An unknown slot gives (0, 0), which looks the same as a bone at that position.
    return slot ? slot->bone().pose.position : Vec2{};
}

Rect SpineNode::getBoundingBoxBySold(std::string_view slotName) {
    const Slot* slot = findShowingSlot(slotName);
    // Only the node's position and scale are applied, not its rotation. At scale 2 and position
    // (100, 50), a vertex at (10, 20) counts as (120, 90).
    return slot ? boxOf(*slot, Affine::translation(position()) * Affine::scaling(scale().x, scale().y))
                : Rect{};
}

void SpineNode::soldPlayAction(std::string_view slotName) {
    const Slot* slot = findSlot(slotName);
    Texture* texture = slot && slot->region() ? slot->region()->texture() : nullptr;
    if (!texture)
        return;
    Sprite* copy = spriteOf(*slot->region(), *texture);
    // The size is set after the texture rectangle, so that the picture is stretched to the
    // attachment's size and not left at its size in the atlas.
    copy->setContentSize(slot->attachment()->shape().size);
    // The placement leads into the bone's space and the bone into the skeleton's. The transform is
    // taken once, so the copy stays where the slot was while the bone moves on.
    copy->setTransform(slot->bone().toSkeleton * placementOf(*slot).toAffine());
    addChild(copy);
    copy->runAction(fadeOut(kFadeSeconds));
}

Slot* SpineNode::findShowingSlot(std::string_view name) {
    // A slot that exists but shows nothing counts as not found, so callers may use its attachment
    // unchecked.
    Slot* slot = findSlot(name);
    return slot && slot->attachment() ? slot : nullptr;
}

} // namespace velmira
