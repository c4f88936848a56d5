// A painter that paints only where its pattern picture has the pattern colour.
#pragma once

#include "Scribble/ConfinedScribble.h"

namespace velmira {

class ScribblePattern final : public ConfinedScribble {
public:
    using ConfinedScribble::ConfinedScribble;

    void setBrushShader() override;
    /// The sprite's position is its centre on the canvas.
    void setPattern(Sprite* pattern);
    void setPatternColor(ColorF color) { program().set("v_pattern_color", color); }
    /// How many levels, of 255, each channel may be from the pattern colour; at least 1.
    void setTolerance(int levels) { program().set("f_tolerance", levels / 255.f); }
};

} // namespace velmira
