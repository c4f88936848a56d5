/*
 * Moves a picture with one finger, and scales and turns it with two. press collects the fingers in
 * touches_, and their number decides what follow does: with one it moves the picture, with two it
 * calls pinch, which measures against the values stored in press. When the last finger lifts,
 * release hides the ghost and removes a sprite that lies outside activeRect_.
 */
#include "controls/MoveScaleSprite.h"

#include "core/Log.h"
#include "scene/Actions.h"
#include "scene/Listener.h"

namespace velmira {
namespace {

constexpr std::uint8_t kGhostOpacity = 60;
constexpr float kGhostGlobalZ = 1;
constexpr float kStepPoints = 10;
constexpr float kVanishSeconds = 0.2f;
constexpr float kVanishFactor = 0.01f;

float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}

} // namespace

MoveScaleSprite::MoveScaleSprite(std::string_view file) {
    setPicture(file);

    Sprite* ghost = Sprite::create(file);
    ghost->setOpacity(kGhostOpacity);
    ghost->setPosition(contentSize().centre());
    ghost->setGlobalZ(kGhostGlobalZ);
    ghost->setVisible(false);
    // As a child the ghost moves, scales and turns with the picture.
    addChild(ghost, 0, kGhostTag);

    TouchListener* listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [this](Touch& touch) { return press(touch); };
    listener->onMoved = [this](Touch& touch) { follow(touch); };
    listener->onEnded = listener->onCancelled = [this](Touch& touch) { release(touch); };
    addListener(listener);
}

void MoveScaleSprite::achorMagic(Vec2 world) {
    // Read before the anchor changes, as the anchor affects the conversion. In a picture of 200 by
    // 100, the local point (50, 75) gives the anchor (0.25, 0.75). Moving the position to the same
    // point cancels the shift, and later scaling and turning go about that point.
    const Vec2 local = toLocal(world);
    setAnchor({local.x / contentSize().width, local.y / contentSize().height});
    setPosition(parent() ? parent()->toLocal(world) : world);
    log::debug("achorMagic : {:f},{:f}", local.x, local.y);
}

void MoveScaleSprite::onExit() {
    // Off the stage it would never hear these fingers lift.
    touches_.clear();
    Sprite::onExit();
}

bool MoveScaleSprite::press(Touch& touch) {
    showGhost(isClipe_);
    if (!isAllowTouch_)
        return false;

    const bool claimed = takes(touch);
    if (claimed)
        touches_.emplace_back(&touch);
    if (touches_.size() == 1) {
        // Sorting it in again brings it to the front of its equals.
        setLocalZ(localZ());
        achorMagic(touch.location());
    } else if (touches_.size() == 2) {
        // A third finger is not claimed, but it also gets here: the pinch then starts afresh from
        // the present span, scale and rotation.
        startSpan_ = span();
        startScale_ = scale().x;
        startRotation_ = rotation();
    }
    log::debug("operator() : return valeue {:d}", claimed);
    return claimed;
}

bool MoveScaleSprite::takes(const Touch& touch) const {
    // The first finger must land on the sprite's box; the second may come down anywhere, so a
    // small sticker can still be pinched.
    if (touches_.empty())
        return !isEmpty() && worldBox().contains(touch.location());
    return touches_.size() == 1;
}

void MoveScaleSprite::follow(const Touch& touch) {
    const Vec2 step = touch.location() - lastPoint_;
    // Ten points along one axis are enough: a step of (3, 12) passes, and one of (9, 9) does not.
    if (std::abs(step.x) < kStepPoints && std::abs(step.y) < kStepPoints)
        return;
    lastPoint_ = touch.location();
    if (touches_.size() == 1)
        setPosition(position() + touch.delta());
    else if (touches_.size() == 2)
        pinch();
}

void MoveScaleSprite::pinch() {
    const float startDistance = startSpan_.length();
    // From a span of 100 at scale 0.8, a span of 200 asks for 1.6, which the default maximum cuts
    // to 1.2. Fingers that began on the same spot give no distance to divide by, so the maximum is
    // used.
    const float wanted = startDistance > 0 ? startScale_ * span().length() / startDistance : maxScale_;
    setScale(wanted < minScale_ ? minScale_ : std::min(wanted, maxScale_));

    const float angle = angleOf(span());
    const float startAngle = angleOf(startSpan_);
    // The turn is subtracted: when the span goes from 0 to 30 degrees, a start rotation of 10
    // becomes -20.
    setRotation(startRotation_ - toDegrees(angle - startAngle));
    log::debug("operator() : {:f},{:f},{:f}", startRotation_, toDegrees(angle), startAngle);
}

void MoveScaleSprite::release(const Touch& touch) {
    std::erase(touches_, &touch);
    // The finger that stays down is now the only one, so follow goes back to dragging.
    if (!touches_.empty())
        return;
    showGhost(false);
    if (activeRect_.intersects(worldBox()))
        return;
    log::debug(" =========== ");
    runAction(
        sequence(together(scaleBy(kVanishSeconds, kVanishFactor), fadeIn(kVanishSeconds)), removeSelf()));
}

void MoveScaleSprite::showGhost(bool shown) {
    if (Node* ghost = childByTag(kGhostTag))
        ghost->setVisible(shown);
}

Rect MoveScaleSprite::worldBox() const {
    const Rect box = boundingBox();
    // Only the origin is converted; the size holds because the parent is neither scaled nor
    // turned.
    return {parent()->toWorld(box.origin), box.size};
}

// Needs two fingers in touches_, which press and follow check before they get here.
Vec2 MoveScaleSprite::span() const {
    return touches_[1]->location() - touches_[0]->location();
}

} // namespace velmira
