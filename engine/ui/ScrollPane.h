// A clipped window on larger content that the owner moves; the base of scroll views and paged views.
#pragma once

#include "scene/Easing.h"
#include "ui/Widget.h"

namespace engine {

/// The content size is the window. `addChild` and `childByTag` reach into the inner container, which moves.
/// It takes no touches of its own.
class ScrollPane : public Widget {
public:
    enum class Direction { Horizontal, Vertical, Both };

    ScrollPane();

    Direction direction() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }

    Node* inner() const { return inner_; }
    Size innerSize() const { return inner_->contentSize(); }
    virtual void setInnerSize(Size size) { inner_->setContentSize(size); }

    /// Where the inner container's lower left corner lies in the window.
    Vec2 offset() const { return inner_->position(); }
    /// Moves there at once, ending any glide.
    void setOffset(Vec2 offset);
    void glideTo(Vec2 offset, float seconds, const easing::Curve& curve = {});
    bool isGliding() const { return inner_->hasActions(); }

protected:
    Node* childHolder() override { return inner_; }

private:
    Node* inner_;
    Direction direction_ = Direction::Both;
};

} // namespace engine
