// The clock of one playing skeleton animation, and the queue of those that follow it.
#pragma once

#include "animation/SkeletonData.h"

#include <deque>

namespace engine {

class AnimationTrack final {
public:
    using Animation = SkeletonData::Animation;

    /// Starts at once and drops the queue.
    void play(const Animation& animation, bool loop);
    /// Starts when the animation before it reaches its end, or the end of a loop; at once when there is none.
    void enqueue(const Animation& animation, bool loop);
    void advance(float seconds);

    /// An animation that is over stays, holding its last pose, until another one starts.
    const Animation* animation() const { return entries_.empty() ? nullptr : entries_.front().animation; }
    /// Seconds into the animation, or into its current loop.
    float time() const { return time_; }

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
    };

    std::deque<Entry> entries_;
    float time_ = 0;
};

} // namespace engine
