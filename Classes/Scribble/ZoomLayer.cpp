/*
 * Moves and scales one content node behind a fixed window. A single finger goes to `pan`, which
 * holds the content's position within limits; more fingers go to `pinch`, which anchors the
 * content between the first two before scaling it. Both take their limits from `lowestOffset` and
 * share `offset_`, the tracked lower left corner, from which `pinch` works out the new anchor.
 */
#include "Scribble/ZoomLayer.h"

#include "scene/Input.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr int kTouchPriority = 1;
// At 1 the content just fills the window; anything smaller would leave gaps that no offset could
// close.
constexpr float kSmallestScale = 1;
constexpr float kLargestScale = 4;
constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

// The lower limit is applied last and wins if rounding puts the limits the wrong way round, a case
// in which `std::clamp` would be undefined.
float heldBetween(float value, float lowest, float highest) {
    return std::max(std::min(value, highest), lowest);
}

} // namespace

ZoomLayer* ZoomLayer::create(Node* content) {
    return createAndInit<ZoomLayer>(content);
}

ZoomLayer::~ZoomLayer() {
    if (listener_)
        listener_->remove();
}

bool ZoomLayer::init(Node* content) {
    if (!content)
        return false;
    content_ = content;
    // With the anchor in the lower left corner, the content's position and that corner are the
    // same point at first.
    content->setAnchor({});
    addChild(content);
    setContentSize(content->contentSize());
    setIgnoresAnchor(false);

    listener_ = MultiTouchListener::create();
    listener_->onBegan = [this](const std::vector<Touch*>&) { tap_ = true; };
    listener_->onMoved = [this](const std::vector<Touch*>& touches) {
        tap_ = false;
        if (touches.size() == 1)
            pan(touches[0]->delta());
        else
            pinch(*touches[0], *touches[1]);
    };
    Input::get().addListener(listener_, kTouchPriority);
    return true;
}

Vec2 ZoomLayer::lowestOffset() const {
    // Content 300 wide at scale 2 has a box of 600, so its left edge may go down to 300 - 600 =
    // -300.
    return content_->contentSize().pointAt({1, 1}) - content_->boundingBox().size.pointAt({1, 1});
}

void ZoomLayer::pan(Vec2 delta) {
    // The position is that of the anchor, which `pinch` moves, so both limits are shifted by the
    // anchor's share of the box. With a box of 600, a window of 300 and an anchor of 0.5, they are
    // 0 and 300.
    const Vec2 highest = content_->boundingBox().size.pointAt(content_->anchor());
    const Vec2 lowest = lowestOffset() + highest;
    Vec2 position = content_->position() + delta;
    for (const auto axis : kAxes) {
        position.*axis = heldBetween(position.*axis, lowest.*axis, highest.*axis);
        if (position.*axis != lowest.*axis && position.*axis != highest.*axis)
            offset_.*axis += delta.*axis;
    }
    content_->setPosition(position);
}

void ZoomLayer::pinch(const Touch& first, const Touch& second) {
    const float earlierSpread = first.previousLocation().distanceTo(second.previousLocation());
    const Size box = content_->boundingBox().size;
    // Each of these values is a divisor below.
    if (earlierSpread == 0 || box.width == 0 || box.height == 0)
        return;

    // The content is anchored between the fingers, and drawn back over any gap that the last step left.
    const Vec2 middle = toLocal(mix(first.location(), second.location(), 0.5f));
    // The middle as a fraction of the box: at 200, with an offset of -100 and a box of 600, it is
    // 0.5. The scaling then leaves the point between the fingers in place.
    const Vec2 anchor{(middle.x - offset_.x) / box.width, (middle.y - offset_.y) / box.height};
    const Vec2 lowest = lowestOffset();
    Vec2 position = middle;
    for (const auto axis : kAxes)
        position.*axis += heldBetween(offset_.*axis, lowest.*axis, 0) - offset_.*axis;

    const float factor = first.location().distanceTo(second.location()) / earlierSpread;
    content_->setAnchor(anchor);
    content_->setPosition(position);
    // Fingers that go from 100 to 150 apart give a factor of 1.5, which takes a scale of 2 to 3,
    // but a scale of 3 only to 4.
    content_->setScale(std::clamp(content_->scale().x * factor, kSmallestScale, kLargestScale));
    // The box must be read again here, since the scale has just changed it.
    offset_ = position - content_->boundingBox().size.pointAt(anchor);
}

} // namespace velmira
