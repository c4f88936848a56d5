// A canvas over line art that can be painted with the brush and, through its colouring node, filled by
// region.
#pragma once

#include "Scribble/ScribbleLineFrameNode.h"

namespace velmira {

class ColoringLineFrameNode;

class FillNode final : public ScribbleLineFrameNode {
public:
    static FillNode* create(Size size);

    using ScribbleLineFrameNode::init;
    bool init(Size size) override;

    /// The colouring node then fills in flat red.
    bool setPattern(const std::string& lineArt, bool async, int tolerance) override;
    void loadEnded(Pattern* pattern) override;

    ColoringLineFrameNode* getColoringNode() const;

private:
    void centreColoringNode();

    RefPtr<ColoringLineFrameNode> coloringNode_;
};

} // namespace velmira
