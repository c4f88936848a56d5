// The base of the popups whose panel is a skeleton: a dimming backdrop that takes every touch and hears no
// key.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace engine {
class SkeletonNode;
class TouchListener;
} // namespace engine

namespace velmira {

class SkeletonOverlay : public Layer {
public:
    bool init() override;

protected:
    /// Adds the skeleton of that folder at a design point. Null when it does not load.
    SkeletonNode* addPanel(std::string_view folder, Vec2 designPoint);
    /// Lets touches through while the panel makes its entrance, and takes them again a second from now.
    void awaitEntrance();
    /// The point is in the overlay's own space.
    virtual void onTouchBegan(Vec2 /*point*/) {}
    /// A touch has ended, wherever it began.
    virtual void onTouchEnded(Vec2 /*point*/) {}

    /// The listener that takes the touches.
    TouchListener* guard_ = nullptr;
};

} // namespace velmira
