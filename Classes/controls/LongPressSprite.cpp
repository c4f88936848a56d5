/*
 * Decides whether a touch becomes a drag, a tap or neither. pressed leaves it undecided and starts
 * a timer; the first step or the timer, whichever comes first, settles it. A touch that is still
 * undecided when it lifts is a tap.
 */
#include "controls/LongPressSprite.h"

namespace velmira {
namespace {
constexpr std::string_view kLongPressTimer = "longPress";
}

LongPressSprite::LongPressSprite(float longPressSeconds) : longPressSeconds_(longPressSeconds) {
    setSwallows(true);
}

void LongPressSprite::pressed(Touch& touch) {
    setBeganTouch(&touch);
    gesture_ = Gesture::Undecided;
    scheduleOnce(kLongPressTimer, longPressSeconds_, [this] { updatelongprogress(); });
}

void LongPressSprite::stepped(Touch& touch, Vec2 step) {
    if (gesture_ == Gesture::Drag) {
        reportMoved(touch);
    } else if (gesture_ == Gesture::Undecided && startsDrag(step)) {
        gesture_ = Gesture::Drag;
        setSwallows(true);
        reportBegan(touch);
    } else {
        // Later steps of a declined touch land here too, so it cannot become a drag halfway.
        gesture_ = Gesture::Declined;
    }
}

void LongPressSprite::released(Touch& touch) {
    unschedule(kLongPressTimer);
    setBeganTouch(nullptr);
    setSwallows(false);
    if (gesture_ == Gesture::Drag)
        reportEnded(touch);
    else if (gesture_ == Gesture::Undecided)
        tapped(touch);
}

void LongPressSprite::updatelongprogress() {
    // A step may have settled the touch already; without this check a drag could be reported as
    // begun twice.
    if (gesture_ != Gesture::Undecided || !beganTouch_)
        return;
    gesture_ = Gesture::Drag;
    reportBegan(*beganTouch_);
}

} // namespace velmira
