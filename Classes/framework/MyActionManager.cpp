/*
 * Composes short scale, jump, rotate and frame actions into ready sequences, which do nothing
 * until a node runs them.
 */
#include "framework/MyActionManager.h"

#include "graphics/SpriteFrame.h"
#include "graphics/SpriteFrameCache.h"
#include "scene/Actions.h"
#include "scene/FrameAnimation.h"

#include <fmt/core.h>

namespace velmira {

// Each step is shorter than the one before, and the squash fades from 0.9 to 0.99.
ActionPtr MyActionManager::getJellyAction() {
    return sequence(scaleTo(0.26f, 1, 0.9f), scaleTo(0.22f, 0.92f, 1), scaleTo(0.2f, 1, 0.96f),
                    scaleTo(0.18f, 0.98f, 1), scaleTo(0.16f, 1, 0.99f), scaleTo(0.14f, 0.99f, 1));
}

ActionPtr MyActionManager::getScaleAction() {
    return forever(sequence(scaleTo(1, 1.05f), scaleTo(1, 0.95f)));
}

// A strength of 2 gives heights of 50, 32 and 16, in 0.75 s altogether.
ActionPtr MyActionManager::getJumpAction(int strength) {
    const auto jump = [strength](int height) {
        return jumpBy(0.25f, {}, static_cast<float>(height * strength), 1);
    };
    return sequence(jump(25), jump(16), jump(8));
}

ActionPtr MyActionManager::rotateTool(float seconds) {
    // The angles are absolute, so a node's own tilt is lost: it turns to 8, swings 24 degrees to
    // -16, and returns to 0.
    return forever(sequence(rotateTo(seconds, 8), rotateTo(2 * seconds, -16), rotateTo(seconds, 0)));
}

ActionPtr MyActionManager::getAnimate(std::string_view name, int count, float secondsPerFrame, int tag) {
    RefVector<SpriteFrame> frames;
    // File numbers start at 1, not 0.
    for (int i = 1; i <= count; ++i)
        frames.emplace_back(SpriteFrameCache::get().load(fmt::format("{}_{}.png", name, i)));
    ActionPtr action = forever(animate(std::move(frames), secondsPerFrame, AfterAnimation::RestoreFrame));
    action->setTag(tag);
    return action;
}

} // namespace velmira
