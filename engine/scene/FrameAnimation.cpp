/*
 * Shows the frame that matches the progress on the sprite that runs the action. `begin` notes the
 * sprite's earlier frame, and `playing_` lets either the normal end or an interruption put it
 * back, but not both.
 */
#include "scene/FrameAnimation.h"

#include "core/Log.h"
#include "graphics/SpriteFrame.h"
#include "scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

class FrameAnimation final : public Action {
public:
    FrameAnimation(RefVector<SpriteFrame> frames, float secondsPerFrame, AfterAnimation after)
        : Action(secondsPerFrame * frames.size()), frames_(std::move(frames)), after_(after) {}

    void begin(Node& node) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // Stays false for another kind of node or an empty list, which keeps the casts and the
        // indexing below from being reached.
        playing_ = log::check(sprite, "a frame animation needs a sprite") && !frames_.empty();
        earlierFrame_ = sprite ? sprite->frame() : nullptr;
    }

    void apply(Node& node, float progress) override {
        if (!playing_)
            return;
        // With 4 frames, progress 0.5 shows index 2. Progress 1 would give 4 and is held at 3, and
        // an easing below 0 is held at 0.
        const int count = static_cast<int>(frames_.size());
        static_cast<Sprite&>(node).setFrame(
            frames_[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
        if (progress == 1)
            interrupt(node);
    }

    void interrupt(Node& node) override {
        if (std::exchange(playing_, false) && after_ == AfterAnimation::RestoreFrame)
            static_cast<Sprite&>(node).setFrame(earlierFrame_);
    }

private:
    RefVector<SpriteFrame> frames_;
    AfterAnimation after_;
    RefPtr<SpriteFrame> earlierFrame_;
    bool playing_ = false;
};

} // namespace

ActionPtr animate(RefVector<SpriteFrame> frames, float secondsPerFrame, AfterAnimation after) {
    // Done before the duration is worked out, so nulls take no time: 5 entries with one null at
    // 0.1 seconds last 0.4.
    std::erase_if(frames, [](const auto& frame) { return !frame; });
    return makeRef<FrameAnimation>(std::move(frames), secondsPerFrame, after);
}

} // namespace engine
