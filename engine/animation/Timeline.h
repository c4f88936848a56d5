// Keyframes: a value over time, and the curves that lead from key to key.
#pragma once

#include "core/Geometry.h"

#include <algorithm>
#include <vector>

namespace engine {

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    /// The share of the way that is done at the share `t` of the time.
    float operator()(float t) const;

    Kind kind = Kind::Linear;
    Vec2 control1;
    Vec2 control2;
};

/// Wraps a time into a looping animation, or holds it at the end of one that plays once.
inline float timeWithin(float time, float duration, bool loop) {
    return loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

template <class T>
struct Timeline {
    struct Key {
        float time = 0;
        T value{};
        Curve curve;
    };

    bool isEmpty() const { return keys.empty(); }

    /// Blends between the keys round `time`; the first and the last value hold beyond them.
    T blendAt(float time, T withoutKeys) const {
        if (keys.empty())
            return withoutKeys;
        const auto next = firstAfter(time);
        if (next == keys.begin())
            return next->value;
        const Key& key = next[-1];
        if (next == keys.end())
            return key.value;
        return mix(key.value, next->value, key.curve((time - key.time) / (next->time - key.time)));
    }

    /// The value of the last key reached, for values that cannot be blended.
    const T& stepAt(float time, const T& beforeFirstKey) const {
        const auto next = firstAfter(time);
        return next == keys.begin() ? beforeFirstKey : next[-1].value;
    }

    std::vector<Key> keys; ///< In order of time.

private:
    auto firstAfter(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

} // namespace engine
