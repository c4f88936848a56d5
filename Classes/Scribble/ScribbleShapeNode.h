// A paint canvas whose strokes stay inside a shape.
#pragma once

#include "Scribble/ScribbleNode.h"
#include "Scribble/ScribbleShape.h"

namespace velmira {

class ScribbleShapeNode final : public ScribbleNode {
public:
    static ScribbleShapeNode* create(Size size);
    ScribbleShapeNode();

    /// The position is the shape's centre in canvas space; without one it lies in the middle.
    bool setShape(const std::string& image, Vec2 position);
    bool setShape(const std::string& image) { return setShape(image, getCanvasSize().centre()); }
    bool useTargetColor(ColorF color);

    ScribbleShape* getScribble() const { return static_cast<ScribbleShape*>(ScribbleNode::getScribble()); }
};

} // namespace velmira
