/*
 * Colours a page by a region map that a `Pattern` computes from the line art. Setting a pattern
 * installs a template sprite and drops the old map, so nothing is coloured until `updatePattern`
 * fetches the new one. For a picture given by name the work is started here and `loadEnded`
 * fetches the result.
 */
#include "Scribble/ColoringLineFrameNode.h"

#include "Scribble/Pattern.h"
#include "graphics/Image.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace velmira {

ColoringLineFrameNode* ColoringLineFrameNode::create(const std::string& lineArt) {
    return createAndInit<ColoringLineFrameNode>(lineArt);
}

ColoringLineFrameNode* ColoringLineFrameNode::createWithCanvas(RenderTexture* canvas) {
    if (!canvas)
        return nullptr;
    auto* node = makeForFrame<ColoringLineFrameNode>();
    node->shareCanvas(canvas);
    node->setBrushShader();
    return node;
}

void ColoringLineFrameNode::setPattern(const std::string& lineArt, int tolerance) {
    Pattern* pattern = loadPattern(*this, lineArt, tolerance);
    if (!pattern)
        return;
    // The pattern is installed before its work starts, because installing clears the very map that
    // the finished work supplies.
    setPattern(pattern);
    pattern->fillPatternAsync();
}

void ColoringLineFrameNode::setPattern(Pattern* pattern) {
    if (!pattern)
        return;
    setPatternNode(pattern);
    // A twin of the line art's sprite, which would otherwise be shown through the colouring shader.
    const Sprite& lineArt = *pattern->getLineArt();
    setTemplate(Sprite::create(lineArt.frame()));
    getTemplate()->setPosition(lineArt.position());
    setContentSize(lineArt.contentSize());
    useRegionMap(nullptr);
}

void ColoringLineFrameNode::updatePattern() {
    if (const Pattern* pattern = getPatternNode())
        useRegionMap(pattern->getPatternImage());
}

void ColoringLineFrameNode::loadEnded(Pattern* pattern) {
    updatePattern();
    PatternOwner::loadEnded(pattern);
}

void ColoringLineFrameNode::uncoverPattern() {
    // A page from `createWithCanvas` has no line frame to hide.
    if (lineFrame())
        lineFrame()->setVisible(false);
    getCanvas()->clear();
}

} // namespace velmira
