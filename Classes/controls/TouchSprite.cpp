/*
 * Turns a touch into press, step and release hooks: `claim` hit-tests the touch-down and notes its
 * point, and `follow` then measures movement from there.
 */
#include "controls/TouchSprite.h"

namespace velmira {
namespace {
constexpr float kStepPoints = 10;
}

TouchSprite::TouchSprite() {
    listener_->onBegan = [this](Touch& touch) { return claim(touch); };
    listener_->onMoved = [this](Touch& touch) { follow(touch); };
    listener_->onEnded = [this](Touch& touch) { released(touch); };
    listener_->onCancelled = [this](Touch& touch) { cancelled(touch); };
    addListener(listener_);
}

bool TouchSprite::isHitBy(const Touch& touch) const {
    return parent() && !isEmpty() && boundingBox().contains(parent()->toLocal(touch.location()));
}

void TouchSprite::report(const Callback& callback, Touch& touch) {
    if (!callback)
        return;
    // Stored before the call, so that the callback can read it through `touch()`.
    setUserObject(&touch);
    callback(*this);
}

bool TouchSprite::claim(Touch& touch) {
    if (!isHitBy(touch))
        return false;
    lastPoint_ = touch.location();
    pressed(touch);
    return true;
}

void TouchSprite::follow(Touch& touch) {
    const Vec2 step = touch.location() - lastPoint_;
    // Small moves add up, because `lastPoint_` stays put: 6 points and then 6 more to the right
    // give one step of 12.
    if (std::abs(step.x) < kStepPoints && std::abs(step.y) < kStepPoints)
        return;
    lastPoint_ = touch.location();
    stepped(touch, step);
}

} // namespace velmira
