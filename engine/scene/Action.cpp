/*
 * Adds up an action's time and turns it into a progress whose last value is exactly 1.
 */
#include "scene/Action.h"

#include "scene/Task.h"

namespace engine {

void Action::rewind() {
    elapsed_ = 0;
    begun_ = false;
}

bool Action::step(Node& node, float seconds) {
    if (!std::exchange(begun_, true))
        begin(node);
    elapsed_ += seconds;
    // Tested before the division below, so an action of length 0 ends at once instead of dividing
    // by it.
    const bool over = elapsed_ + kTimeSlack >= duration_;
    apply(node, over ? 1.f : static_cast<float>(elapsed_ / duration_));
    return over;
}

} // namespace engine
