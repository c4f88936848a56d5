/*
 * Gives each press a fresh touch id in place of the system's finger id and passes on only the
 * events of fingers that are down.
 */
#include "desktop/Fingers.h"

#include "Driver.h"

namespace desktop {

using engine::TouchPhase;

void Fingers::handle(TouchPhase phase, std::int64_t finger, engine::Vec2 pixel) {
    if (phase == TouchPhase::Began) {
        // Ends an earlier press of this finger whose lift never came; without one it does nothing.
        handle(TouchPhase::Cancelled, finger, pixel);
        if (multiTouch_ || touchIds_.empty())
            touchIds_.emplace(finger, nextTouchId_++);
    }
    const auto known = touchIds_.find(finger);
    if (known == touchIds_.end())
        return;

    const int id = known->second;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        touchIds_.erase(known);
    velmira::driver::touch(phase, id, pixel);
}

} // namespace desktop
