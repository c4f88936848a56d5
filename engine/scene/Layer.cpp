/*
 * Starts a layer at the screen's visible size, turning and scaling about its middle.
 */
#include "scene/Layer.h"

#include "core/Screen.h"

namespace engine {

Layer* Layer::create() {
    return createAndInit<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Screen::get().visibleSize());
    setAnchor(kAnchorMiddle);
    setIgnoresAnchor(true);
}

} // namespace engine
