/*
 * Converts a region's place on its page from points to fractions of the page, the form that
 * textureCoordinates blends between.
 */
#include "animation/AtlasRegion.h"

namespace engine {

RefPtr<AtlasRegion> AtlasRegion::clone() const {
    auto copy = makeRef<AtlasRegion>(name_, size_);
    copy->page_ = page_;
    copy->topLeft_ = topLeft_;
    copy->bottomRight_ = bottomRight_;
    return copy;
}

void AtlasRegion::placeOn(AtlasPage* page, Vec2 topLeft) {
    const Size whole = page->size();
    page_ = page;
    // A 64 by 32 region at (128, 0) on a 256 by 128 page runs from (0.5, 0) to (0.75, 0.25).
    topLeft_ = {topLeft.x / whole.width, topLeft.y / whole.height};
    bottomRight_ = topLeft_ + Vec2{size_.width / whole.width, size_.height / whole.height};
}

void AtlasRegion::cover(AtlasPage* page) {
    page_ = page;
    size_ = page->size();
    topLeft_ = {0, 0};
    bottomRight_ = {1, 1};
}

void AtlasRegion::flipVertically() {
    std::swap(topLeft_.y, bottomRight_.y);
}

} // namespace engine
