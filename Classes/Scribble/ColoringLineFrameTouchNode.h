// A colouring page made from line art alone that colours the region under a touch.
#pragma once

#include "Scribble/ColoringLineFrameNode.h"
#include "Scribble/ColoringTouches.h"

namespace velmira {

class ColoringLineFrameTouchNode final : public ColoringLineFrameNode, public ColoringTouches {
public:
    static ColoringLineFrameTouchNode* create(const std::string& lineArt) {
        return listening(createAndInit<ColoringLineFrameTouchNode>(lineArt));
    }
};

} // namespace velmira
