// A paint canvas over line art: painting one point picks its region, and the strokes that follow stay inside
// it.
#pragma once

#include "Scribble/PatternOwner.h"
#include "Scribble/ScribblePatternNode.h"

namespace velmira {

class ScribbleLineFrameNode : public ScribblePatternNode, public PatternOwner {
public:
    static ScribbleLineFrameNode* create(Size size);

    /// With `async` a worker thread makes the region map; otherwise the picture's own colours are the
    /// regions.
    virtual bool setPattern(const std::string& lineArt, bool async, int tolerance);
    /// The node replaces the earlier line frame as a child; null only takes that away.
    void setLineFrame(Node* node, Vec2 position) { replaceOverlay(lineFrame_, node, position); }

    using ScribblePatternNode::paint;
    /// Does nothing outside the line art, or before the region map is ready.
    void paint(Vec2 point) override;

private:
    void uncoverPattern() override;

    RefPtr<Node> lineFrame_;
};

} // namespace velmira
