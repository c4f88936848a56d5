// A decoration to drag about: its drag starts at the touch-down, and it swallows every touch that it takes.
#pragma once

#include "controls/DragSprite.h"

namespace velmira {

class MoveSprite : public DragSprite {
public:
    static MoveSprite* create(std::string_view file) { return createShowing<MoveSprite>(file); }
    static MoveSprite* createTexture(Texture* texture) { return createShowing<MoveSprite>(texture); }
    MoveSprite() { setSwallows(true); }

    /// A flag for the sprite's owner; the sprite does not act on it.
    PROPERTY(bool, IsEndShow, isEndShow_, true);
    /// While false, touches pass to what lies behind.
    PROPERTY(bool, IsAllowTouch, isAllowTouch_, true);

protected:
    bool isHitBy(const Touch& touch) const override { return isAllowTouch_ && DragSprite::isHitBy(touch); }

private:
    void pressed(Touch& touch) override { reportBegan(touch); }
    void stepped(Touch& touch, Vec2) override { reportMoved(touch); }
    void released(Touch& touch) override { reportEnded(touch); }
};

} // namespace velmira
