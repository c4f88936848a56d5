/*
 * Looks up the region map's colour under a single painted point and makes it the pattern colour
 * before painting. Strokes between two points or along a list go straight to the inherited
 * painting, without a new pick.
 */
#include "Scribble/ScribbleLineFrameNode.h"

#include "Scribble/Pattern.h"
#include "core/Log.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace velmira {

ScribbleLineFrameNode* ScribbleLineFrameNode::create(Size size) {
    return createAndInit<ScribbleLineFrameNode>(size);
}

bool ScribbleLineFrameNode::setPattern(const std::string& lineArt, bool async, int tolerance) {
    Pattern* pattern = loadPattern(*this, lineArt, tolerance);
    if (!pattern)
        return false;
    pattern->setAnchor(kAnchorMiddle);
    pattern->getLineArt()->setPosition(getCanvasSize().centre());
    getScribble()->setPattern(pattern->getLineArt());

    // The synchronous way fills nothing, so the delegate is told here, before this returns; the
    // worker's result is reported later through the pattern.
    if (async)
        pattern->fillPatternAsync();
    else if (getDelegate())
        getDelegate()->loadEnded(pattern);
    return true;
}

void ScribbleLineFrameNode::paint(Vec2 point) {
    const Pattern* pattern = getPatternNode();
    // isFilling is tested first because the worker may be writing the pixels that colorAt reads.
    const auto region = pattern && !pattern->isFilling() ? pattern->colorAt(point) : std::nullopt;
    if (!region)
        return;
    log::debug("lTouchedColor {} {} {} {}", region->r, region->g, region->b, region->a);
    setPatternColor(ColorF::from(*region));
    ScribblePatternNode::paint(point);
}

void ScribbleLineFrameNode::uncoverPattern() {
    if (lineFrame_)
        lineFrame_->setVisible(false);
    getCanvas()->clear();
}

} // namespace velmira
