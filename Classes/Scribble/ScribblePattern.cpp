/*
 * Confines a brush to the parts of a picture that match one colour.
 */
#include "Scribble/ScribblePattern.h"

#include "Scribble/Shaders.h"
#include "graphics/Texture.h"
#include "scene/Sprite.h"

namespace velmira {

void ScribblePattern::setBrushShader() {
    useShader(ScribblePatternShader_frag);
}

void ScribblePattern::setPattern(Sprite* pattern) {
    // Smooth filtering would blend neighbouring colours along the edges, and the blends could fail
    // the shader's colour test.
    if (confineTo("pattern", pattern) && pattern->texture())
        pattern->texture()->setFilter(Texture::Filter::Sharp);
}

} // namespace velmira
