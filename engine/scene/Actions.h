// Builders of timed actions, made to read like a storyboard:
//
//     runAction(sequence(ease(easing::bounceOut, scaleTo(0.5f, 1)), delay(2), call([this] { close(); })));
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "scene/Action.h"
#include "scene/Easing.h"

namespace engine {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 distance);
/// Travels in `jumps` arcs, each `height` high.
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 distance, float height, int jumps);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr scaleBy(float seconds, float factor);

/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// One after the other. Steps that are due in one frame all run, even when one of them removes the node.
ActionPtr sequenceOf(std::vector<ActionPtr> steps);
template <class... Steps>
ActionPtr sequence(const Steps&... steps) {
    return sequenceOf({steps...});
}

/// All at once, for as long as the longest takes.
ActionPtr togetherOf(std::vector<ActionPtr> parts);
template <class... Parts>
ActionPtr together(const Parts&... parts) {
    return togetherOf({parts...});
}

ActionPtr repeat(int times, const ActionPtr& action);
/// Never ends, so it is run by itself or started from a `call`, not put into a sequence.
ActionPtr forever(ActionPtr action);
ActionPtr ease(easing::Curve curve, ActionPtr action);

} // namespace engine
