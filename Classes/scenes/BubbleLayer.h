// The foam on the pet: bubbles that the shampoo raises and the shower rinses away.
#pragma once

#include "Prelude.h"
#include "scene/Layer.h"

namespace engine {
class Sprite;
}

namespace velmira {

class BubbleLayer final : public Layer {
public:
    static BubbleLayer* create() { return createAndInit<BubbleLayer>(); }

    /// Grows a bubble at the point, unless another is too close.
    void addBubble(std::string_view picture, Vec2 point);
    /// Shrinks away the bubbles that lie wholly under the spray of a shower held at the point.
    void removeBubble(Vec2 point);
    void removeAllBubble() { removeBubbles(RefVector<Sprite>(bubbles_)); }
    void removeBubbles(const RefVector<Sprite>& going);

    static bool IsRectContainRect(const Rect& outer, const Rect& inner) { return outer.contains(inner); }

private:
    /// Without those that are shrinking away.
    RefVector<Sprite> bubbles_;
};

} // namespace velmira
