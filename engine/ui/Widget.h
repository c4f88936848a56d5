// The base of things that are pressed: a node that takes the touches inside its content rectangle.
#pragma once

#include "scene/Node.h"
#include "scene/Touch.h"

namespace engine {

class TouchListener;

/// A widget swallows its touch. It takes none while it or an ancestor is hidden, or where an ancestor clips
/// it, and follows one finger at a time.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();

    /// Hears Began, any number of Moved, and then Ended (lifted on the widget) or Cancelled (lifted
    /// elsewhere, or taken over by a scroll view).
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }
    /// Short for a touch handler that acts on Ended alone.
    void setClickHandler(std::function<void(Widget& sender)> handler);

    /// Off for a plain widget and a Layout, on for the others.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowsTouches(bool swallows);

    /// Cuts off what the children draw, and the touches that widgets take, outside the content rectangle.
    void setClipping(bool clipping) { clipping_ = clipping; }
    bool isClipping() const { return clipping_; }

    bool isPressed() const { return pressed_; }
    /// Whether a touch at this point of the scene would be the widget's.
    bool hitTest(Vec2 world) const;
    /// Whether a widget above the node cuts this point of the scene off.
    static bool isClippedAt(const Node& node, Vec2 world);

    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    virtual void onPressedChanged() {}
    /// Sees every touch on this widget and on the widgets inside it, before their handlers do. Returning
    /// true from a Moved takes the touch over and cancels the inner widget's press.
    virtual bool followTouch(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }

private:
    bool beginTouch(Touch& touch);
    void moveTouch(Touch& touch);
    void finishTouch(TouchPhase phase, Touch& touch);
    bool showToAncestors(TouchPhase phase, const Touch& touch);
    void setPressed(bool pressed);
    void report(TouchPhase phase);

    TouchHandler handler_;
    RefPtr<TouchListener> listener_;
    RefPtr<Touch> touch_;
    bool touchEnabled_ = false;
    bool clipping_ = false;
    bool pressed_ = false;
    bool takenOver_ = false;
};

} // namespace engine
