/*
 * Adds a colouring node to a scribble page, with one canvas and one pattern shared between them.
 * `setPattern` lets the base load the pattern and then passes it on; the region map follows
 * through `updatePattern`, called by `loadEnded` after a worker or directly without one.
 */
#include "Scribble/FillNode.h"

#include "Scribble/ColoringLineFrameNode.h"

namespace velmira {
namespace {

constexpr Color kFirstFillColor{255, 0, 0, 255};

} // namespace

FillNode* FillNode::create(Size size) {
    return createAndInit<FillNode>(size);
}

bool FillNode::init(Size size) {
    if (!ScribbleLineFrameNode::init(size))
        return false;
    // The base's `init` has to come first, since `createWithCanvas` returns null without a canvas.
    coloringNode_ = ColoringLineFrameNode::createWithCanvas(getCanvas());
    addChild(coloringNode_);
    centreColoringNode();
    return true;
}

bool FillNode::setPattern(const std::string& lineArt, bool async, int tolerance) {
    if (!ScribbleLineFrameNode::setPattern(lineArt, async, tolerance))
        return false;
    coloringNode_->setPattern(getPatternNode());
    coloringNode_->setStartColor(kFirstFillColor);
    coloringNode_->setColoringMode(ColoringNode::kColorModelPlat);
    centreColoringNode();
    // Without a worker there is no loadEnded to do this.
    if (!async)
        coloringNode_->updatePattern();
    return true;
}

void FillNode::loadEnded(Pattern* pattern) {
    ScribbleLineFrameNode::loadEnded(pattern);
    coloringNode_->updatePattern();
}

ColoringLineFrameNode* FillNode::getColoringNode() const {
    return coloringNode_;
}

void FillNode::centreColoringNode() {
    coloringNode_->setPosition(-coloringNode_->contentSize().centre());
}

} // namespace velmira
