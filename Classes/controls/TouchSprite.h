// The shared body of the sprites that turn one finger into gestures: a hit test, steps of 10 points, reports.
#pragma once

#include "Prelude.h"
#include "scene/Listener.h"
#include "scene/Sprite.h"

namespace velmira {

/// A touch-down inside the bounding box is the sprite's, even while it is hidden; the rest of that touch is
/// followed wherever it goes. A callback may hide or remove the sprite.
class TouchSprite : public Sprite {
public:
    using Callback = std::function<void(TouchSprite& sender)>;

    /// The touch of the latest drag report or tap, which is kept as the user object. Null before the first.
    Touch* touch() const { return dynamic_cast<Touch*>(userObject()); }

protected:
    TouchSprite();

    /// The body of every `create`. A picture that does not load gives a sprite with no box to touch.
    template <class Kind>
    static Kind* createShowing(std::string_view file) {
        Kind* sprite = makeForFrame<Kind>();
        sprite->setPicture(file);
        return sprite;
    }
    template <class Kind>
    static Kind* createShowing(Texture* texture) {
        Kind* sprite = makeForFrame<Kind>();
        sprite->setTexture(texture);
        return sprite;
    }

    virtual bool isHitBy(const Touch& touch) const;
    virtual void pressed(Touch& touch) = 0;
    /// The finger is 10 points or more, on either axis, from the touch-down or from the last step.
    virtual void stepped(Touch& touch, Vec2 step) = 0;
    virtual void released(Touch& touch) = 0;
    virtual void cancelled(Touch& touch) { released(touch); }

    /// Whether the listeners behind are kept from the touch, from the event in hand on.
    void setSwallows(bool swallows) { listener_->swallows = swallows; }
    /// Does nothing when the callback is empty.
    void report(const Callback& callback, Touch& touch);

private:
    bool claim(Touch& touch);
    void follow(Touch& touch);

    RefPtr<TouchListener> listener_ = TouchListener::create();
    Vec2 lastPoint_;
};

} // namespace velmira
