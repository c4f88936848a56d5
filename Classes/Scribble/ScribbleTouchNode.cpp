#include "Scribble/ScribbleTouchNode.h"

#include "scene/Input.h"

namespace velmira {
namespace {

/// After every node of the scene, so that buttons over the canvas still work.
constexpr int kTouchPriority = 1;

} // namespace

ScribbleTouchNode* ScribbleTouchNode::create(Size size) {
    return createAndInit<ScribbleTouchNode>(size);
}

ScribbleTouchNode::~ScribbleTouchNode() {
    if (listener_)
        listener_->remove();
}

bool ScribbleTouchNode::init(Size size) {
    if (!ScribbleNode::init(size))
        return false;
    listener_ = TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](Touch& touch) { return touchBegan(touch); };
    listener_->onMoved = [this](Touch& touch) { touchMoved(touch); };
    listener_->onEnded = [this](Touch& touch) { touchEnded(touch); };
    Input::get().addListener(listener_, kTouchPriority);
    return true;
}

void ScribbleTouchNode::setSwallowsTouches(bool swallows) {
    listener_->swallows = swallows;
}

bool ScribbleTouchNode::touchBegan(Touch& touch) {
    if (enabled_)
        paint(touch.location());
    return enabled_;
}

void ScribbleTouchNode::touchMoved(Touch& touch) {
    // Backwards, since a stroke leaves out its end, and the previous point has its stamp already.
    paint(touch.location(), touch.previousLocation());
}

void ScribbleTouchNode::touchEnded(Touch& touch) {
    paint(touch.location());
}

} // namespace velmira
