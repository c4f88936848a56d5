#include "animation/Timeline.h"

namespace engine {
namespace {

constexpr int kBisections = 18;

/// One coordinate of the cubic Bezier from 0 to 1 with the given control values.
float bezier(float first, float second, float s) {
    const float rest = 1 - s;
    return 3 * rest * s * (rest * first + s * second) + s * s * s;
}

} // namespace

float Curve::operator()(float t) const {
    if (kind == Kind::Stepped)
        return 0;
    if (kind == Kind::Linear || t <= 0)
        return t;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (bezier(control1.x, control2.x, middle) < t ? low : high) = middle;
    }
    return bezier(control1.y, control2.y, (low + high) / 2);
}

} // namespace engine
