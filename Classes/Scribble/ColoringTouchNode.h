// A colouring page that colours the region under a touch.
#pragma once

#include "Scribble/ColoringNode.h"
#include "Scribble/ColoringTouches.h"

namespace velmira {

class ColoringTouchNode final : public ColoringNode, public ColoringTouches {
public:
    static ColoringTouchNode* create(const std::string& regionMap, const std::string& lineArt) {
        return listening(createAndInit<ColoringTouchNode>(regionMap, lineArt));
    }
};

} // namespace velmira
