/*
 * Keeps the playing animation at the front of a queue, with time_ counted from its start.
 */
#include "animation/AnimationTrack.h"

namespace engine {

void AnimationTrack::play(const Animation& animation, bool loop) {
    entries_ = {{&animation, loop}};
    time_ = 0;
}

void AnimationTrack::enqueue(const Animation& animation, bool loop) {
    entries_.push_back({&animation, loop});
    // Lets an animation that is already over give way now, not at the next frame.
    advance(0);
}

void AnimationTrack::advance(float seconds) {
    if (entries_.empty())
        return;
    time_ += seconds;
    while (entries_.size() > 1 && time_ >= animation()->duration) {
        // The surplus carries over: 1.1 s into a 1 s animation starts the next at 0.1 s.
        time_ -= animation()->duration;
        entries_.pop_front();
    }
    time_ = timeWithin(time_, animation()->duration, entries_.front().loop);
}

} // namespace engine
