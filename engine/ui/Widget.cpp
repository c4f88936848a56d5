/*
 * Turns the events of a touch listener into presses. `beginTouch` claims a touch on the visible
 * part of the widget, `moveTouch` follows it and `finishTouch` releases it. Each shows the touch
 * to the widget's own `followTouch`, then to the ancestors, and only then reports to the handler.
 * An ancestor that answers true to a move takes the touch over: the handler hears Cancelled and
 * nothing after it, while the ancestors go on hearing the touch.
 */
#include "ui/Widget.h"

#include "graphics/Renderer.h"
#include "scene/Listener.h"

namespace engine {
namespace {

bool covers(const Node& node, Vec2 world) {
    return node.localBounds().contains(node.toLocal(world));
}

} // namespace

Widget::Widget() : listener_(TouchListener::create()) {
    setCascadesColor(true);
    listener_->swallows = true;
    listener_->onBegan = [this](Touch& touch) { return beginTouch(touch); };
    listener_->onMoved = [this](Touch& touch) { moveTouch(touch); };
    listener_->onEnded = [this](Touch& touch) { finishTouch(TouchPhase::Ended, touch); };
    listener_->onCancelled = [this](Touch& touch) { finishTouch(TouchPhase::Cancelled, touch); };
    addListener(listener_);
}

void Widget::setClickHandler(std::function<void(Widget&)> handler) {
    // There is one handler slot, so this replaces a touch handler set before.
    setTouchHandler([handler = std::move(handler)](Widget& sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            handler(sender);
    });
}

void Widget::setSwallowsTouches(bool swallows) {
    listener_->swallows = swallows;
}

bool Widget::hitTest(Vec2 world) const {
    return isShown() && covers(*this, world) && !isClippedAt(*this, world);
}

bool Widget::isClippedAt(const Node& node, Vec2 world) {
    // The node's own clipping does not count, and an ancestor counts only if it is a widget that
    // clips.
    for (const Node* above = node.parent(); above; above = above->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(above);
            widget && widget->clipping_ && !covers(*widget, world))
            return true;
    return false;
}

// `touch_` is emptied before anyone is told, so later events of that touch fail the checks in
// `moveTouch` and `finishTouch`.
void Widget::onExit() {
    // Off the stage it hears no more of its touch, so a scroll view round it must be let go now.
    if (const RefPtr<Touch> touch = std::exchange(touch_, nullptr)) {
        followTouch(TouchPhase::Cancelled, *touch);
        showToAncestors(TouchPhase::Cancelled, *touch);
    }
    setPressed(false);
    Node::onExit();
}

void Widget::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!clipping_ || !isVisible()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const Affine toWorld = parentToWorld * toParentTransform();
    // The scissor has to enclose the widget's own drawing and its children's, so push and pop stay
    // paired round both.
    renderer.pushScissor(toWorld.boundsOf(localBounds()));
    drawWithChildren(renderer, toWorld);
    renderer.popScissor();
}

bool Widget::beginTouch(Touch& touch) {
    // A touch that only this widget still holds has ended unheard, while the widget was paused.
    const bool busy = touch_ && touch_->referenceCount() > 1;
    if (busy || !touchEnabled_ || !hitTest(touch.location()))
        return false;
    touch_ = &touch;
    takenOver_ = false;
    followTouch(TouchPhase::Began, touch);
    showToAncestors(TouchPhase::Began, touch);
    setPressed(true);
    report(TouchPhase::Began);
    return true;
}

void Widget::moveTouch(Touch& touch) {
    if (touch_ != &touch)
        return;
    followTouch(TouchPhase::Moved, touch);
    const bool wanted = showToAncestors(TouchPhase::Moved, touch);
    // After a takeover the ancestors have still heard this move, which keeps a scroll view
    // dragging, but the press and the handler are left alone.
    if (takenOver_)
        return;
    takenOver_ = wanted;
    // Sliding off the widget ends the press and sliding back restores it, as long as no ancestor
    // takes the touch.
    setPressed(!takenOver_ && hitTest(touch.location()));
    report(takenOver_ ? TouchPhase::Cancelled : TouchPhase::Moved);
}

void Widget::finishTouch(TouchPhase phase, Touch& touch) {
    if (touch_ != &touch)
        return;
    touch_ = nullptr;
    followTouch(phase, touch);
    showToAncestors(phase, touch);
    // Read before the press is cleared. A finger that moved off the widget has already lost the
    // press, so its lift is reported as Cancelled.
    const bool clicked = pressed_ && phase == TouchPhase::Ended;
    setPressed(false);
    if (!takenOver_)
        report(clicked ? TouchPhase::Ended : TouchPhase::Cancelled);
}

bool Widget::showToAncestors(TouchPhase phase, const Touch& touch) {
    // A touch that is not swallowed reaches the ancestors by itself.
    if (!listener_->swallows)
        return false;
    // `followTouch` stands before `wanted` in the `||` below, so that ancestors further up still
    // hear the touch after one has claimed it.
    bool wanted = false;
    for (Node* above = parent(); above; above = above->parent())
        if (auto* widget = dynamic_cast<Widget*>(above); widget && widget->touchEnabled_)
            wanted = widget->followTouch(phase, touch) || wanted;
    return wanted;
}

void Widget::setPressed(bool pressed) {
    // The hook runs only on a real change, so repeated moves on the widget do not restart a
    // subclass's animation.
    if (std::exchange(pressed_, pressed) != pressed)
        onPressedChanged();
}

void Widget::report(TouchPhase phase) {
    // A copy, since the handler may replace itself.
    if (const TouchHandler handler = handler_)
        handler(*this, phase);
}

} // namespace engine
