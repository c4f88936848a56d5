// The surface the game is drawn on, in pixels and in the points that the game lays out in.
#pragma once

#include "core/Geometry.h"

namespace engine {

class Screen final {
public:
    static Screen& get();

    /// The host gives the surface's size in pixels. Until the game says otherwise, a point is a pixel.
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }

    /// The game says how many points fill the frame; it keeps the frame's shape.
    void setVisibleSize(Size points) { visibleSize_ = points; }
    Size visibleSize() const { return visibleSize_; }

    /// Pixels to the point in what is drawn off screen: 1, or 2 when the game uses the "hd/" pictures.
    void setPixelDensity(int pixelsPerPoint) { pixelDensity_ = pixelsPerPoint; }
    int pixelDensity() const { return pixelDensity_; }

    /// The part of the surface that shows the frame, in pixels from the lower left: all of it, unless the
    /// host's window has been resized.
    void setViewport(const Rect& pixels) { viewport_ = pixels; }
    const Rect& viewport() const { return viewport_; }

    /// A place on the surface, in pixels from the lower left, as a point of the scene.
    Vec2 pixelToPoint(Vec2 pixel) const;

private:
    Size frameSize_{960, 640};
    Size visibleSize_{960, 640};
    Rect viewport_{0, 0, 960, 640};
    int pixelDensity_ = 1;
};

} // namespace engine
