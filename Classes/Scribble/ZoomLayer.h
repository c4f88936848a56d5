// A window the size of its content, which one finger pans and two pinch to between one and four times its
// size.
#pragma once

#include "Prelude.h"
#include "scene/ColorLayer.h"

namespace engine {
class MultiTouchListener;
class Touch;
} // namespace engine

namespace velmira {

class ZoomLayer final : public ColorLayer {
public:
    /// Null without content.
    static ZoomLayer* create(Node* content);
    ~ZoomLayer() override;

    using ColorLayer::init;
    bool init(Node* content);

    /// For the content to tell a tap from a drag: set when a finger lands, and cleared when one moves.
    bool isTap() const { return tap_; }

private:
    void pan(Vec2 delta);
    void pinch(const Touch& first, const Touch& second);
    /// The lowest place for the content's lower left corner that leaves no gap; the highest is (0, 0).
    Vec2 lowestOffset() const;

    RefPtr<Node> content_;
    Vec2 offset_; ///< The content's lower left corner, as far as it has been tracked.
    RefPtr<MultiTouchListener> listener_;
    bool tap_ = false;
};

} // namespace velmira
