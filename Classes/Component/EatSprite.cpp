/*
 * Lets touches bite holes into sprites. The sprites hang in outside_, an inverted clipping layer
 * whose stencil collects the bites; darker, smaller copies hang in inside_ just below, so a bite
 * in the upper layer uncovers them. Sprites must be added and in their final place before
 * CloneSprite copies them. Touches count only from the end of the enter transition to the start of
 * the exit, and each release stamps the bite picture into both stencils and onto the copies.
 */
#include "Component/EatSprite.h"

#include "framework/KxVisibleRect.h"
#include "framework/Sounds.h"
#include "scene/ClippingNode.h"
#include "scene/Listener.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr int kInsideZ = 2;
constexpr int kOutsideZ = 3;
constexpr int kCrumbsZ = 15;

constexpr float kBiteAlpha = 0.05f;
/// Soft edges and shadows of a sprite are too thin to hide its copy.
constexpr float kCoveringAlpha = 0.95f;

constexpr float kCopyShrink = 0.15f;
constexpr float kInnerBiteScale = 0.85f;

Color darker(Color color) {
    // 255 becomes 204; the int parameter leaves room for the product.
    const auto dim = [](int channel) { return static_cast<std::uint8_t>(channel * 4 / 5); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

/// A sprite that lies exactly on the original.
Sprite* twinOf(const Sprite& original) {
    Sprite* twin = Sprite::create(original.frame());
    twin->setFlippedX(original.isFlippedX());
    twin->setFlippedY(original.isFlippedY());
    twin->setAnchor(original.anchor());
    twin->setPosition(original.position());
    twin->setRotation(original.rotation());
    twin->setScale(original.scale().x, original.scale().y);
    return twin;
}

} // namespace

bool EatSprite::init() {
    setContentSize(KxVisibleRect::getRealDesignSize());
    outside_ = addBittenLayer(kOutsideZ);
    inside_ = addBittenLayer(kInsideZ);

    listener_ = TouchListener::create();
    listener_->onBegan = [this](Touch& touch) { return onTouchBegin(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    return true;
}

ClippingNode* EatSprite::addBittenLayer(int z) {
    // The stencil starts empty, so nothing is cut away until the first bite.
    ClippingNode* layer = ClippingNode::create(Node::create());
    layer->setInverted(true);
    layer->setAlphaThreshold(kBiteAlpha);
    addChild(layer, z);
    return layer;
}

void EatSprite::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    // Removing first keeps a second entry from registering the listener twice.
    listener_->remove();
    addListener(listener_);
}

void EatSprite::onExitTransitionDidStart() {
    listener_->remove();
    Node::onExitTransitionDidStart();
}

void EatSprite::addSprite(Sprite* sprite) {
    sprites_.emplace_back(sprite);
    outside_->addChild(sprite);
}

void EatSprite::CloneSprite() {
    for (const auto& sprite : sprites_) {
        Sprite* copy = twinOf(*sprite);
        // A fixed step, not a ratio: 1 becomes 0.85 and 0.5 becomes 0.35.
        copy->setScale(sprite->scale().x - kCopyShrink);
        copy->setColor(darker(sprite->color()));

        // Kept within the sprite's outline, or its smaller candles would peep out between the real ones.
        ClippingNode* outline = ClippingNode::create(twinOf(*sprite));
        outline->setAlphaThreshold(kCoveringAlpha);
        outline->addChild(copy);
        inside_->addChild(outline);
        outlines_.push_back(outline);
    }
}

bool EatSprite::onTouchBegin(Touch& touch) {
    const bool hit = std::ranges::any_of(sprites_, [&touch](const Sprite* sprite) {
        // Testing in the sprite's own space keeps the hit right for rotated and scaled sprites.
        return sprite->localBounds().contains(sprite->toLocal(touch.location()));
    });
    if (hit && !biteParticle.empty())
        scatterCrumbs(touch.location());
    return hit;
}

void EatSprite::onTouchEnded(Touch& touch) {
    if (!biteSound.empty())
        sound::play(biteSound);
    if (biteImage.empty())
        return;
    stampBite(*outside_->stencil(), touch.location(), 1);
    // The smaller hole below leaves a ring of the copy: a bite 100 wide cuts 85 here, so 7.5 shows
    // on each side.
    stampBite(*inside_->stencil(), touch.location(), kInnerBiteScale);
    // The copy alone makes a faint rim, and none near the edge, which it does not reach.
    for (ClippingNode* outline : outlines_)
        stampBite(*outline, touch.location(), 1);
}

void EatSprite::scatterCrumbs(Vec2 location) {
    ParticleSystem* crumbs = ParticleSystem::create(biteParticle);
    // The crumbs go into the parent, outside the clipping layers, so the place is needed in the
    // parent's space.
    crumbs->setPosition(parent()->toLocal(location));
    crumbs->setRemovesWhenDone(true);
    parent()->addChild(crumbs, kCrumbsZ);
}

void EatSprite::stampBite(Node& parent, Vec2 location, float scale) {
    Sprite* bite = Sprite::create(biteImage);
    // The layers, stencils and outlines are left at this node's origin, so its coordinates fit
    // each of them.
    bite->setPosition(toLocal(location));
    bite->setScale(scale);
    parent.addChild(bite);
}

} // namespace velmira
