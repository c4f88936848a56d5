// A paint canvas that, while it is enabled, claims every touch on the screen and paints under it.
#pragma once

#include "Scribble/ScribbleNode.h"

namespace engine {
class Touch;
class TouchListener;
} // namespace engine

namespace velmira {

class ScribbleTouchNode : public ScribbleNode {
public:
    static ScribbleTouchNode* create(Size size);
    ~ScribbleTouchNode() override;

    using ScribbleNode::init;
    bool init(Size size) override;

    /// It starts disabled. A touch that has begun is painted to its end.
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool isEnabled() const { return enabled_; }

    virtual bool touchBegan(Touch& touch);
    virtual void touchMoved(Touch& touch);
    virtual void touchEnded(Touch& touch);

protected:
    /// It swallows at first. Call this after `init`.
    void setSwallowsTouches(bool swallows);

private:
    bool enabled_ = false;
    RefPtr<TouchListener> listener_;
};

} // namespace velmira
