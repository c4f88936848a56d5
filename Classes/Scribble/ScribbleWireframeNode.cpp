/*
 * Takes a world point into the wireframe's space and reads the pattern image there, so the two
 * pictures must share one layout for the colours to fit.
 */
#include "Scribble/ScribbleWireframeNode.h"

#include "core/Log.h"
#include "graphics/Image.h"

namespace velmira {

ScribbleWireframeNode* ScribbleWireframeNode::create(Size size) {
    return createAndInit<ScribbleWireframeNode>(size);
}

Color ScribbleWireframeNode::getPatternColor(Vec2 world) const {
    if (!log::check(wireframe_ && getPatternImage(), "a wireframe and a pattern must be set first"))
        return kTransparent;
    return getPatternImage()->colorAt(wireframe_->toLocal(world));
}

} // namespace velmira
