#include "scene/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Gives an overshoot of a tenth.
constexpr float kBack = 1.70158f;
constexpr float kSpringPeriod = 0.3f;

float drawBack(float t, float strength) {
    return t * t * ((strength + 1) * t - strength);
}

} // namespace

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float backIn(float t) {
    return drawBack(t, kBack);
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float backInOut(float t) {
    // Each half covers half the way, so it pulls harder for the same overshoot.
    constexpr float kStrength = kBack * 1.525f;
    return t < 0.5f ? drawBack(2 * t, kStrength) / 2 : 1 - drawBack(2 - 2 * t, kStrength) / 2;
}

float bounceOut(float t) {
    // A fall of one unit of time, then bounces that each last half as long as the one before.
    float time = t * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float span = 1;
    while (time > span && span > 0.25f) {
        time -= span;
        span /= 2;
    }
    return 1 - time * (span - time);
}

float elasticOut(float t) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kSpringPeriod);
}

Curve rateIn(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve rateOut(float rate) {
    return rateIn(1 / rate);
}

} // namespace engine::easing
