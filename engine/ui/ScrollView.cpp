/*
 * Turns the touches on itself and on the widgets inside it into movement of the inner container.
 * `followTouch` waits until the finger has travelled far enough and then drags, while `update`
 * averages the finger's speed frame by frame. When the touch ends, `letGo` springs back or flings.
 * Offsets within the ends are zero or negative: zero shows the left or bottom edge, `lowestOffset`
 * the right or top.
 */
#include "ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// A small child's tap wobbles; a finger must travel this far before it counts as a drag.
constexpr float kDragThreshold = 14;
/// How much of the finger's travel moves content that is already past its end.
constexpr float kOverpull = 0.4f;
constexpr float kSpringBackSeconds = 0.35f;
/// A fling covers what its speed would in this time.
constexpr float kFlingSeconds = 0.25f;
constexpr float kSlowestFling = 60;
/// The span over which the finger's speed is averaged.
constexpr float kSpeedMemorySeconds = 0.06f;

/// Starts at three times the average speed and slows to a stop.
float decelerate(float t) {
    // The slope at t = 0 is 3, which `letGo` relies on when it works out how long a fling lasts.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

} // namespace

ScrollView* ScrollView::create() {
    return createAndInit<ScrollView>();
}

ScrollView::ScrollView() {
    ScrollPane::setDirection(Direction::Vertical);
    setTouchEnabled(true);
    scheduleUpdate();
}

void ScrollView::setContentSize(Size size) {
    // Must run while `contentSize` is still the old one. A window that grows from 200 to 300 high
    // lifts the content by 100, so what lay at its top edge still does.
    inner()->setPosition(offset() + Vec2{0, size.height - contentSize().height});
    ScrollPane::setContentSize(size);
    setInnerSize(wantedInnerSize_);
}

void ScrollView::setInnerSize(Size size) {
    // The size asked for is kept apart from the enlarged one, so that a window that grows and then
    // shrinks does not leave the container too large.
    wantedInnerSize_ = size;
    const float top = offset().y + innerSize().height;
    ScrollPane::setInnerSize(
        {std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    // Holds the top edge still: if content at y = -100 grows from 500 to 700 high, its top stays
    // at 400 and y becomes -300, unless that lies past an end.
    setOffset(clamped({offset().x, top - innerSize().height}));
}

void ScrollView::jumpTo(Edge edge) {
    if (const Vec2 target = offsetAt(edge); target != offset())
        setOffset(target);
}

void ScrollView::scrollTo(Edge edge, float seconds) {
    if (const Vec2 target = offsetAt(edge); target != offset())
        glideTo(target, seconds, decelerate);
}

void ScrollView::update(float seconds) {
    if (touchId_ < 0 || seconds <= 0)
        return;
    // Several moves in one frame add up before this. A frame without a move counts as speed zero,
    // so a finger that rests before it lifts hardly flings.
    const Vec2 speedNow = std::exchange(draggedThisFrame_, {}) / seconds;
    // A frame of 0.015 seconds shifts the average a quarter of the way to the new speed; one of
    // 0.06 or more replaces it.
    velocity_ = mix(velocity_, speedNow, std::min(seconds / kSpeedMemorySeconds, 1.f));
}

bool ScrollView::followTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        touchId_ = touch.id();
        dragging_ = false;
        velocity_ = draggedThisFrame_ = {};
        // Setting the present offset stops a glide, so the finger catches moving content.
        setOffset(offset());
        return false;
    }
    if (touch.id() != touchId_)
        return false;
    if (phase != TouchPhase::Moved) {
        letGo();
        return false;
    }
    const auto travelSince = [&](Vec2 from) {
        return alongDirection(toLocal(touch.location()) - toLocal(from));
    };
    // Once a drag, the touch stays one even if the finger returns to its start. Only the latest
    // step moves the content, so it does not jump by the threshold.
    dragging_ = dragging_ || travelSince(touch.startLocation()).length() >= kDragThreshold;
    if (dragging_)
        dragBy(travelSince(touch.previousLocation()));
    return dragging_;
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
    return {direction() == Direction::Vertical ? 0 : vector.x,
            direction() == Direction::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::lowestOffset() const {
    return {contentSize().width - innerSize().width, contentSize().height - innerSize().height};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    return {std::clamp(offset.x, lowestOffset().x, 0.f), std::clamp(offset.y, lowestOffset().y, 0.f)};
}

Vec2 ScrollView::offsetAt(Edge edge) const {
    const bool sideways = edge == Edge::Left || edge == Edge::Right;
    if (direction() == (sideways ? Direction::Vertical : Direction::Horizontal))
        return offset();
    if (sideways)
        return {edge == Edge::Left ? 0 : lowestOffset().x, offset().y};
    return {offset().x, edge == Edge::Bottom ? 0 : lowestOffset().y};
}

void ScrollView::dragBy(Vec2 distance) {
    draggedThisFrame_ += distance;
    const bool pastEnd = clamped(offset()) != offset();
    setOffset(bounces_ ? offset() + distance * (pastEnd ? kOverpull : 1) : clamped(offset() + distance));
}

void ScrollView::letGo() {
    touchId_ = -1;
    // Content past its end springs back, however fast the finger was.
    if (clamped(offset()) != offset()) {
        glideTo(clamped(offset()), kSpringBackSeconds, decelerate);
    } else if (velocity_.length() > kSlowestFling) {
        const Vec2 target = clamped(offset() + velocity_ * kFlingSeconds);
        // The time makes the glide start at the finger's speed: at 400 per second the target is
        // 100 away, and 3 * 100 / 400 gives 0.75 seconds. A target cut short by an end takes less.
        glideTo(target, 3 * offset().distanceTo(target) / velocity_.length(), decelerate);
    }
}

} // namespace engine
