// Curves that bend an action's progress. Each runs from 0 at 0 to 1 at 1.
#pragma once

#include <functional>

namespace engine::easing {

using Curve = std::function<float(float)>;

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

/// Draws back before it starts, overshoots before it ends, or both.
float backIn(float t);
float backOut(float t);
float backInOut(float t);

/// Lands and bounces three times.
float bounceOut(float t);
/// Shoots past the end and springs round it.
float elasticOut(float t);

/// t to the power of `rate`, and to the power of 1 / `rate`.
Curve rateIn(float rate);
Curve rateOut(float rate);

} // namespace engine::easing
