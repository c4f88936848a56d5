/*
 * Scrolls by moving one inner node, at once or with an action, and either way stops the action
 * that was running.
 */
#include "ui/ScrollPane.h"

#include "scene/Actions.h"

namespace engine {

ScrollPane::ScrollPane() : inner_(Node::create()) {
    setClipping(true);
    inner_->setCascadesColor(true);
    // `addChild` would go to the inner container itself, so the container is attached directly.
    attachChild(inner_);
}

void ScrollPane::setOffset(Vec2 offset) {
    inner_->stopAllActions();
    inner_->setPosition(offset);
}

void ScrollPane::glideTo(Vec2 offset, float seconds, const easing::Curve& curve) {
    const ActionPtr move = moveTo(seconds, offset);
    inner_->stopAllActions();
    inner_->runAction(curve ? ease(curve, move) : move);
}

} // namespace engine
