// A window on larger content that a finger drags and flings.
#pragma once

#include "ui/ScrollPane.h"

namespace engine {

/// It starts vertical, showing the top left of its content. A drag that begins on a widget inside it scrolls
/// the view and cancels the widget's press.
class ScrollView : public ScrollPane {
public:
    enum class Edge { Top, Bottom, Left, Right };

    static ScrollView* create();
    ScrollView();

    void setContentSize(Size size) override;
    /// The inner container is never smaller than the window. The distance scrolled from the top is kept.
    void setInnerSize(Size size) override;

    /// Lets the content be pulled past its ends and spring back.
    void setBounces(bool bounces) { bounces_ = bounces; }

    // An edge across the view's direction is ignored.
    void jumpTo(Edge edge);
    /// Slows down as it arrives.
    void scrollTo(Edge edge, float seconds);

    void update(float seconds) override;

protected:
    bool followTouch(TouchPhase phase, const Touch& touch) override;

private:
    Vec2 alongDirection(Vec2 vector) const;
    Vec2 lowestOffset() const;
    Vec2 clamped(Vec2 offset) const;
    Vec2 offsetAt(Edge edge) const;
    void dragBy(Vec2 distance);
    void letGo();

    Size wantedInnerSize_;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    int touchId_ = -1;
    bool dragging_ = false;
    bool bounces_ = false;
};

} // namespace engine
