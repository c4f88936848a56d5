// A paint canvas whose strokes stay on one colour of a pattern picture.
#pragma once

#include "Scribble/ScribbleNode.h"
#include "Scribble/ScribblePattern.h"

namespace engine {
class Image;
}

namespace velmira {

class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(Size size);
    ScribblePatternNode();

    /// The position is the pattern's centre in canvas space; without one it lies in the middle.
    bool setPattern(const std::string& image, Vec2 position);
    bool setPattern(const std::string& image) { return setPattern(image, getCanvasSize().centre()); }
    bool setPatternColor(ColorF color);
    bool setTolerance(int levels);

    using ScribbleNode::useTarget;
    bool useTarget(ColorF color);

    Image* getPatternImage() const;
    ScribblePattern* getScribble() const {
        return static_cast<ScribblePattern*>(ScribbleNode::getScribble());
    }

protected:
    /// Takes the node in `held` out, and puts `node`, which may be null, there as a child.
    void replaceOverlay(RefPtr<Node>& held, Node* node, Vec2 position);

private:
    RefPtr<Image> patternImage_;
};

} // namespace velmira
