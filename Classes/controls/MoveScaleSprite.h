// A sticker: one finger drags it, two pinch and turn it, and it goes when it is dropped outside its area.
#pragma once

#include "Prelude.h"
#include "scene/Sprite.h"
#include "scene/Touch.h"

namespace velmira {

/// Its parent is neither scaled nor turned. The second finger needs the host's multi-touch.
class MoveScaleSprite final : public Sprite {
public:
    static constexpr int kGhostTag = 100;

    static MoveScaleSprite* create(std::string_view file) { return makeForFrame<MoveScaleSprite>(file); }
    explicit MoveScaleSprite(std::string_view file);

    PROPERTY(bool, IsEndShow, isEndShow_, true);
    PROPERTY(bool, IsAllowTouch, isAllowTouch_, true);
    /// Whether a touch shows the ghost, a faint copy that is drawn over everything else.
    PROPERTY(bool, IsClipe, isClipe_);
    PROPERTY(float, MinScale, minScale_, 0.3f);
    PROPERTY(float, MaxScale, maxScale_, 1.2f);
    /// In points of the scene. A sticker that so much as touches it may stay.
    PROPERTY(Rect, ActiveRect, activeRect_, 139, 286, 366, 500);

    /// Puts the anchor under a point of the scene, and leaves the picture where it is.
    void achorMagic(Vec2 world);

    void onExit() override;

private:
    bool press(Touch& touch);
    bool takes(const Touch& touch) const;
    void follow(const Touch& touch);
    void pinch();
    void release(const Touch& touch);

    void showGhost(bool shown);
    Rect worldBox() const;
    /// From the first finger to the second.
    Vec2 span() const;

    /// At most two, in the order in which they came down.
    RefVector<Touch> touches_;
    Vec2 lastPoint_;
    // As they were when the pinch began.
    Vec2 startSpan_;
    float startScale_ = 1;
    float startRotation_ = 0;
};

} // namespace velmira
