/*
 * Passes the pattern picture, its colour, the tolerance and the target on to the painter, and
 * keeps the same picture a second time as an image whose pixels can be read back.
 */
#include "Scribble/ScribblePatternNode.h"

#include "graphics/Image.h"
#include "scene/Sprite.h"

namespace velmira {

ScribblePatternNode* ScribblePatternNode::create(Size size) {
    return createAndInit<ScribblePatternNode>(size);
}

ScribblePatternNode::ScribblePatternNode()
    : ScribbleNode(std::make_unique<ScribblePattern>(Sprite::create())) {}

bool ScribblePatternNode::setPattern(const std::string& image, Vec2 position) {
    Sprite* pattern = pictureAt(image, position);
    // A picture that cannot be made leaves the painter and the kept image as they were.
    if (!pattern)
        return false;
    getScribble()->setPattern(pattern);
    patternImage_ = Image::load(image);
    return true;
}

bool ScribblePatternNode::setPatternColor(ColorF color) {
    getScribble()->setPatternColor(color);
    return true;
}

bool ScribblePatternNode::setTolerance(int levels) {
    getScribble()->setTolerance(levels);
    return true;
}

bool ScribblePatternNode::useTarget(ColorF color) {
    getScribble()->setTarget(color);
    return true;
}

Image* ScribblePatternNode::getPatternImage() const {
    return patternImage_;
}

void ScribblePatternNode::replaceOverlay(RefPtr<Node>& held, Node* node, Vec2 position) {
    // The old node leaves its parent while `held` still points to it. If `node` is the one already
    // held, that reference keeps it alive until it is added again.
    if (held)
        held->removeFromParent();
    held = node;
    if (!node)
        return;
    node->setPosition(position);
    addChild(node);
}

} // namespace velmira
