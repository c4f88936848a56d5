// A painter that paints only where its shape picture is not transparent.
#pragma once

#include "Scribble/ConfinedScribble.h"
#include "Scribble/Shaders.h"

namespace velmira {

class ScribbleShape final : public ConfinedScribble {
public:
    using ConfinedScribble::ConfinedScribble;

    void setBrushShader() override { useShader(ScribbleShapeShader_frag); }
    /// The sprite's position is its centre on the canvas.
    void setShape(Sprite* shape) { confineTo("shape", shape); }
};

} // namespace velmira
