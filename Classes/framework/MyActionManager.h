// Builds the timed actions that several classes share; the caller runs them.
#pragma once

#include "Prelude.h"
#include "scene/Action.h"

#include <string_view>

namespace velmira {

class MyActionManager final {
public:
    MyActionManager() = delete;

    /// A squash and stretch of 1.16 s that draws the eye. It ends at scale (0.99, 1).
    static ActionPtr getJellyAction();
    /// An endless pulse.
    static ActionPtr getScaleAction();
    /// Three dwindling jumps in place, the first 25 * strength high.
    static ActionPtr getJumpAction(int strength);
    /// An endless wobble, of which one swing there and back takes 4 * seconds.
    static ActionPtr rotateTool(float seconds);
    /// Shows the pictures NAME_1.png to NAME_count.png on a sprite, for ever.
    static ActionPtr getAnimate(std::string_view name, int count, float secondsPerFrame, int tag);
};

} // namespace velmira
