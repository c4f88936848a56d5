// Turns the mouse and the fingers on a touch screen into the game's touches.
#pragma once

#include "scene/Touch.h"

#include <cstdint>
#include <map>

namespace desktop {

class Fingers final {
public:
    /// The mouse among the system's finger ids.
    static constexpr std::int64_t kMouse = -1;

    /// While it is off, a finger that comes down beside another is ignored until it lifts.
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }

    /// Whatever a finger does while it is not down is dropped.
    void handle(engine::TouchPhase phase, std::int64_t finger, engine::Vec2 pixel);
    /// For when the game has cancelled its touches and the lifts may never be reported.
    void forgetAll() { touchIds_.clear(); }

private:
    std::map<std::int64_t, int> touchIds_;
    int nextTouchId_ = 0;
    bool multiTouch_ = true;
};

} // namespace desktop
