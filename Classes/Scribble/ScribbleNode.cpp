/*
 * Joins a render texture, a painter and a store of target sprites into one node. Brush and target
 * calls set up the painter, and the point and stroke versions of paint then stamp through it. The
 * sprite and picture versions bypass the painter and draw straight into the canvas. Targets are
 * kept by file name, so choosing one again reuses its sprite together with its last position.
 */
#include "Scribble/ScribbleNode.h"

#include "core/Log.h"
#include "graphics/Texture.h"
#include "graphics/TextureCache.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

namespace velmira {
namespace {

// A scale of 1.0005 counts as 1, which spares the copy and uses the cached texture itself.
constexpr double kUnscaledWithin = 0.001;

/// Stamps are aligned with the target by the brush's own size, so the picture is scaled and not the sprite.
Texture* scaledCopy(Texture* texture, float scale) {
    // A 64 by 64 texture at scale 0.5 gives a 32 by 32 copy, with the sprite centred at (16, 16)
    // to cover it exactly.
    const Size size = texture->size() * scale;
    Sprite* sprite = Sprite::create(texture);
    sprite->setScale(scale);
    sprite->setPosition(size.centre());
    // A render texture holds its bottom row first; this leaves the copy the same way up as the file.
    sprite->setFlippedY(true);

    RenderTexture* copy = RenderTexture::create(size);
    copy->texture()->setFilter(Texture::Filter::Sharp);
    copy->render(sprite);
    return copy->texture();
}

} // namespace

ScribbleNode* ScribbleNode::create(Size size) {
    return createAndInit<ScribbleNode>(size);
}

ScribbleNode::ScribbleNode() : ScribbleNode(std::make_unique<Scribble>(Sprite::create())) {}

ScribbleNode::ScribbleNode(std::unique_ptr<Scribble> painter) : scribble_(std::move(painter)) {
    // The shader goes first, since the painter's uniforms need a loaded program. Both calls are
    // virtual, so a painter handed in by a derived class sets itself up in its own way.
    scribble_->setBrushShader();
    scribble_->setBrushType(Scribble::Paint);
}

ScribbleNode::~ScribbleNode() = default;

bool ScribbleNode::init(Size size) {
    canvasSize_ = size;
    canvas_ = RenderTexture::create(size);
    addChild(canvas_);
    setContentSize(size);
    return Node::init();
}

bool ScribbleNode::useBrush(const std::string& image, Scribble::BrushType type, float scale) {
    log::debug("Warning: Dot use this function frequently");
    if (image.empty())
        return false;
    Texture* texture = TextureCache::get().load(image);
    if (!log::check(texture, "brush is null"))
        return false;
    // Reached once the texture is known to exist, so a failed load leaves both the old brush and
    // its type in place.
    scribble_->setBrush(std::abs(scale - 1.0) > kUnscaledWithin ? scaledCopy(texture, scale) : texture);
    return useBrush(type);
}

bool ScribbleNode::useBrush(Scribble::BrushType type) {
    scribble_->setBrushType(type);
    return true;
}

bool ScribbleNode::setBrushSolid(bool solid, float rate) {
    scribble_->setTargetSolid(solid, rate);
    return true;
}

void ScribbleNode::setBrushAlphaTestValue(float value) {
    scribble_->setBrushAlphaTestValue(value);
}

void ScribbleNode::setAntiAliasingBrush(bool enabled) {
    scribble_->setAntiAliasingBrush(enabled);
}

bool ScribbleNode::addTarget(const std::string& image) {
    return addTarget(image, canvasSize_.centre());
}

bool ScribbleNode::addTarget(const std::string& image, Vec2 position) {
    // A known picture counts as success but is not moved, even when the position given differs.
    if (targets_.contains(image))
        return true;
    Sprite* sprite = pictureAt(image, position);
    if (sprite)
        targets_.emplace(image, sprite);
    return sprite != nullptr;
}

Sprite* ScribbleNode::pictureAt(const std::string& image, Vec2 position) {
    Sprite* sprite = Sprite::create(image);
    sprite->setPosition(position);
    // A picture that did not load shows up as an empty sprite, not as a null one.
    return sprite->isEmpty() ? nullptr : sprite;
}

bool ScribbleNode::useTarget(const std::string& image) {
    // Once addTarget has succeeded the name is in the map, so at() finds it; the order of the two
    // operands matters.
    return addTarget(image) && useTarget(targets_.at(image).get());
}

bool ScribbleNode::useTarget(const std::string& image, Vec2 position) {
    // The position is passed a second time because addTarget ignores it for a picture it already
    // has.
    return addTarget(image, position) && useTarget(targets_.at(image).get(), position);
}

bool ScribbleNode::useTarget(Sprite* sprite) {
    scribble_->setTarget(sprite);
    return true;
}

bool ScribbleNode::useTarget(Sprite* sprite, Vec2 position) {
    // Moving the sprite here matters when it is already the target: the painter then ignores the
    // call, but reads the new position at the next stamp. A null sprite leaves the earlier target
    // in use.
    if (sprite)
        sprite->setPosition(position);
    return useTarget(sprite);
}

void ScribbleNode::paint(Sprite* sprite) {
    canvas_->render(sprite);
}

void ScribbleNode::paint(const std::string& image) {
    Sprite* sprite = Sprite::create(image);
    // A zero anchor puts the picture's lower left corner, and not its centre, at the canvas
    // origin.
    sprite->setAnchor({});
    canvas_->render(sprite);
}

void ScribbleNode::paint(Vec2 point) {
    scribble_->paint(nullptr, canvas_, point);
}

void ScribbleNode::paint(Vec2 from, Vec2 to) {
    scribble_->paint(nullptr, canvas_, from, to);
}

void ScribbleNode::paint(const std::vector<Vec2>& points) {
    scribble_->paint(nullptr, canvas_, points);
}

void ScribbleNode::fillWith(const std::string& image) {
    // This changes the brush for later strokes; the drawing below does not use it.
    useBrush(image, Scribble::Paint);
    paint(image);
}

bool ScribbleNode::resetCanvas() {
    // Clearing affects the pixels alone, so the sprite's opacity and tint are put back separately.
    // Otherwise new strokes would still show faded or coloured.
    canvas_->sprite()->setOpacity(255);
    canvas_->sprite()->setColor(kWhite);
    canvas_->clear();
    return true;
}

void ScribbleNode::antiAliasing() {
    scribble_->antiAliasing(canvas_);
}

void ScribbleNode::disAntiAliasing() {
    scribble_->disAntiAliasing(canvas_);
}

RenderTexture* ScribbleNode::getCanvas() const {
    return canvas_;
}

} // namespace velmira
