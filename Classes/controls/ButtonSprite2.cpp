/*
 * Limits touches to the part of the sprite that is not clipped, and claims a drag by the direction
 * of its first step.
 */
#include "controls/ButtonSprite2.h"

#include "ui/Widget.h"

namespace velmira {

bool ButtonSprite2::isHitBy(const Touch& touch) const {
    return LongPressSprite::isHitBy(touch) && !Widget::isClippedAt(*this, touch.location());
}

bool ButtonSprite2::startsDrag(Vec2 firstStep) const {
    // A tie counts as sideways: (5, 5) starts a drag and (5, 6) does not.
    return std::abs(firstStep.x) >= std::abs(firstStep.y);
}

} // namespace velmira
