// The fragment stages of the painting library.
#pragma once

#include <string>

namespace velmira {

/// The brush gives the shape and the target the colour.
extern const std::string ScribbleShader_frag;
/// Paints only where the pattern has one colour.
extern const std::string ScribblePatternShader_frag;
/// Paints only where the shape is not transparent.
extern const std::string ScribbleShapeShader_frag;
/// Colours the region of a region map that has one colour, flat or as a gradient.
extern const std::string Coloring_frag;

} // namespace velmira
