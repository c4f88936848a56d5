// A pattern canvas under a wireframe picture, through which a point of the world picks the region to paint.
#pragma once

#include "Scribble/ScribblePatternNode.h"

namespace velmira {

class ScribbleWireframeNode final : public ScribblePatternNode {
public:
    static ScribbleWireframeNode* create(Size size);

    /// The node replaces the earlier wireframe as a child; null only takes that away.
    void setWireframe(Node* node, Vec2 position) { replaceOverlay(wireframe_, node, position); }

    /// The pattern's colour at the point, taken in the wireframe's space. It needs both.
    Color getPatternColor(Vec2 world) const;
    using ScribblePatternNode::setPatternColor;
    void setPatternColor(Vec2 world) { setPatternColor(ColorF::from(getPatternColor(world))); }

private:
    RefPtr<Node> wireframe_;
};

} // namespace velmira
