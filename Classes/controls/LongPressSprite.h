// The shared body of the sprites whose drag starts with the first step or after the finger has rested.
#pragma once

#include "controls/DragSprite.h"

namespace velmira {

/// Its first touch is swallowed from the touch-down; a later one only once a step has started the drag.
class LongPressSprite : public DragSprite {
public:
    /// The touch that is down on the sprite, or null.
    PROPERTY(RefPtr<Touch>, BeganTouch, beganTouch_);

protected:
    explicit LongPressSprite(float longPressSeconds);

    /// When false, the rest of the touch is left to what lies behind.
    virtual bool startsDrag(Vec2 /*firstStep*/) const { return true; }
    /// The finger lifted with neither a step nor a long press.
    virtual void tapped(Touch& /*touch*/) {}

private:
    enum class Gesture { Undecided, Drag, Declined };

    void pressed(Touch& touch) override;
    void stepped(Touch& touch, Vec2 step) override;
    void released(Touch& touch) override;
    void updatelongprogress();

    float longPressSeconds_;
    Gesture gesture_ = Gesture::Undecided;
};

} // namespace velmira
