/*
 * Builds the fragment shaders by joining strings: a common part, then what each brush stamp needs,
 * then the choice of target colour for the confined painters, and last a `main` for each program.
 * A change to a shared part therefore reaches every program built on it. The strings are
 * initialised from top to bottom, so a part must stand above those that use it, and static
 * initialisers in other source files must not rely on them.
 */
#include "Scribble/Shaders.h"

namespace velmira {
namespace {

// A tolerance below one level is raised to one, and the half level is added on top. Zero thus
// allows a difference of 1 level and refuses 2; three levels allow 3 and refuse 4.
const std::string kCommon = R"(
precision highp float;
varying vec2 v_texCoord;
varying vec4 v_color;

// Half a level of slack keeps rounding from deciding a difference of exactly the tolerance.
bool isSameColor(vec3 a, vec3 b, float tolerance) {
    return all(lessThan(abs(a - b), vec3(max(tolerance, 1.0 / 255.0) + 0.5 / 255.0)));
}
)";

// `under` finds the fragment's place on the target in pixels and divides by the picture's size.
// With the stamp's corner at (100, 40), a 20 by 20 brush and the fragment at its middle, the place
// is (110, 50), or (0.55, 0.5) in a 200 by 100 picture. Without anti-aliasing, the brush's alpha
// decides only whether a fragment is painted, not how strongly.
const std::string kStamp = kCommon + R"(
uniform sampler2D s_texture_brush;
uniform vec2 v_texSize_brush;
uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_brush;
uniform int v_solid_brush;
uniform int anti_aliasing_brush;

float brushAlpha() {
    return texture2D(s_texture_brush, v_texCoord).a;
}

// What lies under this fragment in a picture that is placed like the target.
vec4 under(sampler2D picture, vec2 size) {
    return texture2D(picture, (v_texCoord_target + v_texCoord * v_texSize_brush) / size);
}

vec4 stamped(vec4 color, float brush) {
    return v_color * color * (anti_aliasing_brush == 1 ? brush : 1.0);
}
)";

// Type 0 takes the colour from the target picture under the fragment; other values use the single
// colour.
const std::string kConfinedStamp = kStamp + R"(
uniform int v_taret_type_color;
uniform vec4 v_color_target;

vec4 targetColor() {
    return v_taret_type_color == 0 ? under(s_texture_target, v_texSize_target) : v_color_target;
}
)";

} // namespace

// A brush alpha equal to its limit is dropped, but a target alpha equal to its limit is kept. With
// both limits at 0, empty brush pixels are skipped and empty target pixels are not. A brush that
// is not solid writes black with alpha 1 - `v_solid_rate`, so a rate of 0.25 gives 0.75.
const std::string ScribbleShader_frag = kStamp + R"(
uniform float f_alpha_value_target;
uniform float v_solid_rate;

void main() {
    float brush = brushAlpha();
    vec4 target = under(s_texture_target, v_texSize_target);
    if (brush <= f_alpha_value_brush || target.a < f_alpha_value_target)
        discard;
    gl_FragColor = v_solid_brush != 0 ? stamped(target, brush) : vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
})";

// The pattern's colours are taken as premultiplied, so the wanted colour is multiplied by the
// pixel's alpha before comparing: a red of 1.0 at alpha 0.5 is matched against 0.5. The output is
// scaled by the same alpha, which softens the pattern's edges.
const std::string ScribblePatternShader_frag = kConfinedStamp + R"(
uniform sampler2D s_texture_pattern;
uniform vec2 v_texSize_pattern;
uniform vec4 v_pattern_color;
uniform float f_tolerance;

void main() {
    float brush = brushAlpha();
    vec4 pattern = under(s_texture_pattern, v_texSize_pattern);
    if (brush <= f_alpha_value_brush || pattern.a == 0.0 ||
        !isSameColor(pattern.rgb, v_pattern_color.rgb * pattern.a, f_tolerance))
        discard;
    gl_FragColor = stamped(targetColor(), brush) * pattern.a;
})";

// For a brush that is not solid, alpha also grows with the distance from the texture coordinates'
// origin: 0 at (0, 0) and about 0.71 at (1, 1).
const std::string ScribbleShapeShader_frag = kConfinedStamp + R"(
uniform sampler2D s_texture_shape;
uniform vec2 v_texSize_shape;

void main() {
    float brush = brushAlpha();
    if (brush <= f_alpha_value_brush || under(s_texture_shape, v_texSize_shape).a == 0.0)
        discard;
    gl_FragColor = stamped(targetColor(), brush);
    if (v_solid_brush == 0)
        gl_FragColor.a *= length(v_texCoord) / 2.0;
})";

// A region is known by its colour in the map, and its red and green also serve as the coordinates
// for looking up its bounds. The gradient projects the fragment's offset onto the axis: with a
// region from 0.2 to 0.6 across a width of 1000, a fragment at 0.3 is 100 along an axis of 400, a
// rate of 0.25. A region without extent gets rate 0 instead of a division by zero. Black is left
// alone unless the flag allows it.
const std::string Coloring_frag = kCommon + R"(
const int kColorModelPlat = 0;
const int kColorModelSmoothH = 1;
const int kColorModelSmoothV = 2;
const int kColorModelSmoothP = 3;

uniform sampler2D s_texture_shape;
uniform vec2 v_texture_shape_size;
uniform sampler2D s_texture_shape_bounds;
uniform vec4 v_touched_color;
uniform vec4 v_start_color;
uniform vec4 v_end_color;
uniform int i_color_model;
uniform int i_need_coloring_black_target;

// How far this fragment is along the gradient. `bounds` is the region's (min x, max x, min y, max y).
float gradientRate(vec4 bounds) {
    vec2 offset = (v_texCoord - bounds.xz) * v_texture_shape_size;
    vec2 diagonal = (bounds.yw - bounds.xz) * v_texture_shape_size;
    vec2 axis = i_color_model == kColorModelSmoothH ? vec2(diagonal.x, 0.0)
              : i_color_model == kColorModelSmoothV ? vec2(0.0, diagonal.y) : diagonal;
    return dot(axis, axis) < 1e-8 ? 0.0 : dot(offset, axis) / dot(axis, axis);
}

void main() {
    vec4 region = texture2D(s_texture_shape, v_texCoord);
    bool touchedLine = isSameColor(v_touched_color.rgb, vec3(0.0), 0.0);
    if ((touchedLine && i_need_coloring_black_target == 0) || region.a == 0.0 ||
        !isSameColor(region.rgb, v_touched_color.rgb, 0.0))
        discard;

    if (i_color_model == kColorModelPlat || v_start_color == v_end_color) {
        gl_FragColor = v_start_color;
    } else {
        float rate = gradientRate(texture2D(s_texture_shape_bounds, region.rg));
        gl_FragColor = vec4(mix(v_start_color.rgb, v_end_color.rgb, rate), 1.0);
    }
})";

} // namespace velmira
