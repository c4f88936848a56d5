// What a particle file says. docs/content.md gives the meaning of each key.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

#include <memory>
#include <string_view>

namespace engine {

class Texture;

struct ParticleEffect {
    struct Range {
        float mean = 0;
        float variance = 0;

        /// Evenly from mean - variance to mean + variance.
        float pick() const;
    };

    /// Null, and reported as bad, when the file or its picture is missing or damaged.
    static std::unique_ptr<const ParticleEffect> load(std::string_view file);

    RefPtr<Texture> texture;
    bool additive = false;

    int burst = 0;
    float rate = 0;
    float duration = 0;
    std::size_t maxParticles = 0;

    Range life, x, y, angle;
    Range startSize, endSize, rotation, spin;
    bool alignToVelocity = false;
    ColorF startColor, startColorVariance, endColor, endColorVariance;
    float fadeIn = 0;
    float fadeOut = 0;

    bool radial = false;
    Range speed, radialAcceleration, tangentialAcceleration;
    Vec2 gravity;
    float drag = 0;
    std::vector<Vec2> shape;
    Range startRadius, endRadius, orbit;
};

} // namespace engine
