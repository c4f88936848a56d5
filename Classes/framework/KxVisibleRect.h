// Fits the 960x640 design area, centred, into a screen of any shape:
//
//     KxVisibleRect::setPosition(button, {905, 589}, Edge::Top | Edge::Right);
#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace velmira {

inline constexpr Size kDesignSize{960, 640};
inline constexpr Vec2 kDesignCentre = kDesignSize.centre();

/// The screen edges from which a point keeps its distance. Top wins over Bottom; Left and Right cancel.
enum class Edge { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };

constexpr Edge operator|(Edge a, Edge b) {
    return static_cast<Edge>(static_cast<int>(a) | static_cast<int>(b));
}

class KxVisibleRect final {
public:
    KxVisibleRect() = delete;

    /// Once, at launch. The frame is in pixels.
    static void setupVisibleRect(Size frame, Size design);

    /// A design point as a point of the scene.
    static Vec2 getPosition(Vec2 design, Edge pinned = Edge::None);
    static void setPosition(Node* node, Vec2 design, Edge pinned = Edge::None);
    /// Moves the origin and keeps the size.
    static Rect getRect(const Rect& design, Edge pinned = Edge::None);
    /// Like getPosition, but deaf to Edge::Right.
    static Vec2 getTargetPoint(Vec2 design, Edge pinned = Edge::None);

    static Size getDesignSize();
    /// The whole screen in points: one side is the design's, the other at least as long.
    static Size getRealDesignSize();
    /// Where the design area's lower left corner lies.
    static Vec2 getDesignOffset();
    /// The real width over the design width.
    static float getRealDesignScale();
    /// 0.5 on a frame large enough for the "hd/" pictures, otherwise 1.
    static float getHdDesignScale();

    /// The design offset on a screen wider than the design, and (0, 0) on any other.
    static Vec2 getPXY();
    static float getPX() { return getPXY().x; }
    static float getPY() { return getPXY().y; }
};

} // namespace velmira
