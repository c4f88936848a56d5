/*
 * Maps points of a fixed design area onto a screen of another shape. setupVisibleRect must run
 * first, as it fills the shared values that the other methods read; getPosition then does the
 * mapping for nodes, rectangles and target points alike.
 */
#include "framework/KxVisibleRect.h"

#include "scene/Node.h"

#include <algorithm>

namespace velmira {
namespace {

constexpr float kHdFramePixels = 2000;

Size designSize;
Size realDesignSize;
Vec2 designOffset;
float realDesignScale = 0;
float hdDesignScale = 0;

// An edge is included when adding it changes nothing.
bool includes(Edge edges, Edge edge) {
    return (edges | edge) == edges;
}

} // namespace

void KxVisibleRect::setupVisibleRect(Size frame, Size design) {
    designSize = design;
    hdDesignScale = std::max(frame.width, frame.height) >= kHdFramePixels ? 0.5f : 1.f;
    // The smaller ratio keeps the whole design visible. A 2400x1280 frame with a 960x640 design
    // gives min(2.5, 2) = 2, a real size of 1200x640, an offset of (120, 0) and a real scale of
    // 1.25.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    realDesignSize = {frame.width / scale, frame.height / scale};
    designOffset = realDesignSize.centre() - design.centre();
    realDesignScale = realDesignSize.width / design.width;
}

Vec2 KxVisibleRect::getPosition(Vec2 design, Edge pinned) {
    // Adding the offset once centres the design, and pinning adds or takes it once more. On that
    // 1200-wide screen x 905 becomes 1025, or 1145 when pinned right: 55 from the edge, just as
    // 905 is from 960.
    Vec2 point = design + designOffset;
    if (includes(pinned, Edge::Top))
        point.y += designOffset.y;
    else if (includes(pinned, Edge::Bottom))
        point.y -= designOffset.y;
    if (includes(pinned, Edge::Left))
        point.x -= designOffset.x;
    if (includes(pinned, Edge::Right))
        point.x += designOffset.x;
    return point;
}

void KxVisibleRect::setPosition(Node* node, Vec2 design, Edge pinned) {
    node->setPosition(getPosition(design, pinned));
}

Rect KxVisibleRect::getRect(const Rect& design, Edge pinned) {
    return {getPosition(design.origin, pinned), design.size};
}

Vec2 KxVisibleRect::getTargetPoint(Vec2 design, Edge pinned) {
    return getPosition(design, static_cast<Edge>(static_cast<int>(pinned) & ~static_cast<int>(Edge::Right)));
}

Size KxVisibleRect::getDesignSize() {
    return designSize;
}

Size KxVisibleRect::getRealDesignSize() {
    return realDesignSize;
}

Vec2 KxVisibleRect::getDesignOffset() {
    return designOffset;
}

float KxVisibleRect::getRealDesignScale() {
    return realDesignScale;
}

float KxVisibleRect::getHdDesignScale() {
    return hdDesignScale;
}

Vec2 KxVisibleRect::getPXY() {
    // The real scale is 1 when the width is the tight side, so a purely vertical offset is left
    // out. A 1920x1440 frame has the offset (0, 40) but yields (0, 0) here.
    return realDesignScale == 1 ? Vec2{} : designOffset;
}

} // namespace velmira
