/*
 * Changes what a skeleton's slot shows, either by covering its region with a page made from one
 * texture or by setting an attachment found in another skin, and tests points against a slot's
 * outline. The picture swaps all meet in the texture overload of `changeDisplay`, which builds the
 * page and hands it to the region. The point test rejects by bounding box first and then counts
 * the edges crossed.
 */
#include "Layer/SpineUtils.h"

#include "animation/SkeletonNode.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"

namespace velmira {
namespace {

constexpr auto kSelfPageName = "SelfAtlasPage";

Slot* findSlot(SkeletonNode* skeleton, std::string_view name) {
    return skeleton ? skeleton->findSlot(name) : nullptr;
}

} // namespace

void SpineUtils::changeDisplay(SkeletonNode* skeleton, std::string_view slotName,
                               std::string_view imagePath) {
    changeDisplay(skeleton, slotName, TextureCache::get().load(imagePath));
}

void SpineUtils::changeDisplay(SkeletonNode* skeleton, std::string_view slotName, Texture* texture) {
    const Slot* slot = findSlot(skeleton, slotName);
    if (!texture || !slot || !slot->region())
        return;
    setAtlasRegion(slot->region(), copyAtlasPage(&skeleton->atlas(), slot->region()->page(), texture));
}

void SpineUtils::changeDisplayByRendertextrure(SkeletonNode* skeleton, std::string_view slotName,
                                               Texture* texture) {
    changeDisplay(skeleton, slotName, texture);
}

void SpineUtils::clearDisplayTexs() {
    TextureCache::get().purgeUnused();
}

void SpineUtils::changeSkin(SkeletonNode* skeleton, std::string_view skinName, std::string_view slotName) {
    // The slot's name serves twice, to find the slot and as the key within the skin. When the skin
    // has nothing under it, the slot keeps its present attachment rather than being emptied.
    if (Slot* slot = findSlot(skeleton, slotName))
        if (Attachment* attachment = slot->findAttachment(skinName, slotName))
            slot->setAttachment(attachment);
}

bool SpineUtils::isPointInSlot(const Slot* slot, Vec2 point) {
    if (!slot || !slot->attachment() || slot->attachment()->kind() != Attachment::Kind::Region)
        return false;
    std::vector<Vec2> corners;
    slot->computeVertices(corners);
    for (Vec2& corner : corners)
        corner += slot->skeleton().position();

    // The comparisons include equality, so a point on the box's border is outside.
    const Rect box = boxAround(corners);
    if (point.x <= box.left() || point.x >= box.right() || point.y <= box.bottom() || point.y >= box.top())
        return false;
    int crossings = 0;
    for (std::size_t i = 0; i < corners.size(); ++i)
        isCross(corners[i], corners[(i + 1) % corners.size()], point, &crossings);
    // An odd count means inside. In a square from (0, 0) to (10, 10), the point (5, 5) crosses
    // just the edge at x = 10, which gives 1.
    return crossings % 2 == 1;
}

void SpineUtils::isCross(Vec2 a, Vec2 b, Vec2 point, int* count) {
    // An edge owns its upper end only, so that a corner between two edges counts once.
    if (point.y <= std::min(a.y, b.y) || point.y > std::max(a.y, b.y))
        return;
    // A level edge never gets here, because the test above returns for every height when both ends
    // are equal, so the division is not by zero. For the edge (0, 0) to (10, 10) and the point (3,
    // 5), the crossing is at x = 5, and 3 <= 5 counts.
    if (point.x <= a.x + (point.y - a.y) * (a.x - b.x) / (a.y - b.y))
        ++*count;
}

RefPtr<AtlasPage> SpineUtils::copyAtlasPage(const Atlas*, const AtlasPage*, Texture* texture) {
    return makeRef<AtlasPage>(kSelfPageName, texture);
}

void SpineUtils::setAtlasRegion(AtlasRegion* region, AtlasPage* page) {
    region->cover(page);
}

} // namespace velmira
