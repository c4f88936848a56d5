// A paint canvas that can tell how much of it is painted.
#pragma once

#include "Scribble/ScribbleNode.h"

namespace engine {
class Image;
}

namespace velmira {

class MyPaintSprite final : public ScribbleNode {
public:
    static MyPaintSprite* create(int width, int height);

    RenderTexture* getRender() const { return getCanvas(); }
    /// `calcute` of the canvas, over its number of pixels.
    float getPecent() const;
    /// One more than the number of pixels that are neither black nor all but transparent.
    static int calcute(const Image& image);
};

} // namespace velmira
