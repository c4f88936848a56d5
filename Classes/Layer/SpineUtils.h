// Dresses a skeleton by showing other pictures in its slots.
#pragma once

#include "Prelude.h"

#include <string_view>

namespace engine {
class Atlas;
class AtlasPage;
class AtlasRegion;
class SkeletonNode;
class Slot;
class Sprite;
class Texture;
} // namespace engine

namespace velmira {

/// A null skeleton, and a slot, skin or picture that does not exist, change nothing.
class SpineUtils final {
public:
    SpineUtils() = delete;

    /// Stretches the whole picture over the slot's present attachment. The change stays with that attachment,
    /// in this skeleton only, and the texture is held for just as long as it can be drawn there.
    static void changeDisplay(SkeletonNode* skeleton, std::string_view slotName, std::string_view imagePath);
    static void changeDisplay(SkeletonNode* skeleton, std::string_view slotName, Texture* texture);
    static void changeDisplayByRendertextrure(SkeletonNode* skeleton, std::string_view slotName,
                                              Texture* texture);
    /// Frees the pictures that nothing shows any more.
    static void clearDisplayTexs();

    /// Shows in one slot the attachment that another skin has under the slot's name.
    static void changeSkin(SkeletonNode* skeleton, std::string_view skinName, std::string_view slotName);

    // A skeleton cannot carry sprites, so these do nothing.
    static void addDisplayToBone(SkeletonNode*, std::string_view /*name*/, Sprite*) {}
    static void addDisplayToSlot(SkeletonNode*, std::string_view /*name*/, Sprite*) {}
    static void addRTDisplayToSlot(SkeletonNode*, std::string_view /*name*/, Sprite*) {}

    /// Whether the point lies inside the slot's region, moved by the skeleton node's position.
    static bool isPointInSlot(const Slot* slot, Vec2 point);
    /// Adds one to the count when a ray from the point towards +x crosses the edge from `a` to `b`.
    static void isCross(Vec2 a, Vec2 b, Vec2 point, int* count);

    /// A page for the texture that belongs to no atlas's list; it takes nothing from the other two.
    static RefPtr<AtlasPage> copyAtlasPage(const Atlas* atlas, const AtlasPage* page, Texture* texture);
    /// Points the region at the whole page.
    static void setAtlasRegion(AtlasRegion* region, AtlasPage* page);
};

} // namespace velmira
