/*
 * Holds the surface's sizes and maps its pixels to scene points.
 */
#include "core/Screen.h"

#include "core/Singleton.h"

namespace engine {

Screen& Screen::get() {
    return immortal<Screen>();
}

void Screen::setFrameSize(Size pixels) {
    frameSize_ = visibleSize_ = pixels;
    viewport_ = {Vec2{}, pixels};
}

Vec2 Screen::pixelToPoint(Vec2 pixel) const {
    const Vec2 inside = pixel - viewport_.origin;
    // With a viewport of 480 by 320 at (0, 0) and 960 by 640 points visible, pixel (240, 160)
    // becomes (480, 320).
    return visibleSize_.pointAt({inside.x / viewport_.size.width, inside.y / viewport_.size.height});
}

} // namespace engine
