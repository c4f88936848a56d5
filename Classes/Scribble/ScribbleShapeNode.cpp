/*
 * Builds a canvas on a painter confined to a shape picture, and passes that painter the shape and
 * the target colour.
 */
#include "Scribble/ScribbleShapeNode.h"

#include "scene/Sprite.h"

namespace velmira {

ScribbleShapeNode* ScribbleShapeNode::create(Size size) {
    return createAndInit<ScribbleShapeNode>(size);
}

ScribbleShapeNode::ScribbleShapeNode() : ScribbleNode(std::make_unique<ScribbleShape>(Sprite::create())) {}

bool ScribbleShapeNode::setShape(const std::string& image, Vec2 position) {
    Sprite* shape = pictureAt(image, position);
    // A picture that could not be made is handed on as null too; the result tells the caller.
    getScribble()->setShape(shape);
    return shape != nullptr;
}

bool ScribbleShapeNode::useTargetColor(ColorF color) {
    getScribble()->setTarget(color);
    return true;
}

} // namespace velmira
