/*
 * Sends out, moves and draws the particles of one loaded effect. Each update ages the living
 * particles, drops the dead and then emits what is due, until emission has ended and none are
 * left. A particle picks its random values once, at birth, and afterwards reads the shared effect
 * for what is common to all. Places are kept relative to the emitter's world position at birth,
 * and drawing undoes the emitter's travel since then. Without an effect nothing is ever emitted,
 * so neither updating nor drawing reaches the null pointer.
 */
#include "scene/ParticleSystem.h"

#include "graphics/Renderer.h"
#include "graphics/Texture.h"
#include "scene/ParticleEffect.h"

#include <algorithm>

namespace engine {
namespace {

// A unit vector, counted from the x axis towards the y axis: 90 degrees gives (0, 1).
Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

// Picks each channel on its own, between minus and plus its variance.
ColorF deviation(ColorF variance) {
    const auto within = [](float limit) { return ParticleEffect::Range{0, limit}.pick(); };
    return {within(variance.r), within(variance.g), within(variance.b), within(variance.a)};
}

/// Rises from 0 to 1 while `share` goes from 0 to `over`.
float ramp(float share, float over) {
    // When `over` is 0 no share lies below it, so there is no fade and no division by zero.
    return share < over ? share / over : 1;
}

} // namespace

// The members are initialized in the order declared here: `place` copies `start`, and `endSize`
// may copy `startSize`, so those must stay first.
struct ParticleSystem::Particle {
    Particle(const ParticleEffect& effect, std::size_t number, Vec2 emitter);

    float progress() const { return age / life; }
    void advance(const ParticleEffect& effect, float seconds);
    Color color(const ParticleEffect& effect) const;
    float heading(const ParticleEffect& effect) const;

    Vec2 origin; ///< Where the emitter was in the world; `start` and `place` are measured from it.
    Vec2 start, place, velocity;
    float age = 0;
    float life, angle, startSize, endSize, rotation, spin;
    float radialAcceleration, tangentialAcceleration, startRadius, endRadius, orbit;
    ColorF startColor, endColor;
};

ParticleSystem::Particle::Particle(const ParticleEffect& effect, std::size_t number, Vec2 emitter)
    : origin(emitter),
      start{effect.x.pick(), effect.y.pick()},
      place(start),
      life(effect.life.pick()),
      angle(effect.angle.pick()),
      startSize(std::max(effect.startSize.pick(), 0.f)),
      endSize(effect.endSize.mean < 0 ? startSize : std::max(effect.endSize.pick(), 0.f)),
      rotation(effect.rotation.pick()),
      spin(effect.spin.pick()),
      radialAcceleration(effect.radialAcceleration.pick()),
      tangentialAcceleration(effect.tangentialAcceleration.pick()),
      startRadius(effect.startRadius.pick()),
      endRadius(effect.endRadius.pick()),
      orbit(effect.orbit.pick()) {
    // A shape's points replace the angle as directions, taken in turn: with 4 points, particles 0
    // and 4 leave the same way.
    velocity = (effect.shape.empty() ? direction(angle) : effect.shape[number % effect.shape.size()]) *
               effect.speed.pick();
    // One deviation goes into both colours, so a particle keeps its own tint while it changes from
    // start to end.
    const ColorF ownTint = deviation(effect.startColorVariance);
    startColor = effect.startColor + ownTint;
    endColor = effect.endColor + ownTint + deviation(effect.endColorVariance);
}

void ParticleSystem::Particle::advance(const ParticleEffect& effect, float seconds) {
    age += seconds;
    if (effect.radial) {
        // Radial motion is worked out from the age alone, so it does not depend on how the time
        // was divided into frames.
        const Vec2 outward = direction(angle + orbit * age);
        const float radius = mix(startRadius, endRadius, progress());
        place = start + outward * radius;
        // Not used to move the particle, but `heading` needs it. It is the rate of change of
        // `place`: a radius going from 0 to 100 in 2 seconds adds 50 outward.
        velocity = outward * ((endRadius - startRadius) / life) +
                   Vec2{-outward.y, outward.x} * (radius * toRadians(orbit));
        return;
    }
    const float distance = place.length();
    // At the emitter itself there is no outward direction; zero avoids dividing by zero and leaves
    // just gravity.
    const Vec2 outward = distance > 0 ? place / distance : Vec2{};
    const Vec2 pull =
        effect.gravity + outward * radialAcceleration + Vec2{-outward.y, outward.x} * tangentialAcceleration;
    // The exponential slows by the same factor over two half steps as over one whole, and never
    // reverses the velocity for a positive drag.
    velocity = (velocity + pull * seconds) * std::exp(-effect.drag * seconds);
    place += velocity * seconds;
}

Color ParticleSystem::Particle::color(const ParticleEffect& effect) const {
    ColorF now = mix(startColor, endColor, progress());
    // The fades are shares of the life: with a `fadeIn` of 0.2, alpha is halved at progress 0.1.
    now.a *= ramp(progress(), effect.fadeIn) * ramp(1 - progress(), effect.fadeOut);
    return now.toBytes();
}

float ParticleSystem::Particle::heading(const ParticleEffect& effect) const {
    // Clockwise degrees. With x before y, atan2 measures from the y axis, so a velocity of (1, 0)
    // gives 90 and the picture's top leads.
    return rotation + spin * age +
           (effect.alignToVelocity ? toDegrees(std::atan2(velocity.x, velocity.y)) : 0);
}

ParticleSystem* ParticleSystem::create(std::string_view file) {
    return makeForFrame<ParticleSystem>(file);
}

ParticleSystem::ParticleSystem(std::string_view file)
    : effect_(ParticleEffect::load(file)), emitting_(effect_ != nullptr) {
    scheduleUpdate();
}

// Defined here, where Particle and ParticleEffect are complete types.
ParticleSystem::~ParticleSystem() = default;

int ParticleSystem::particleCount() const {
    return static_cast<int>(particles_.size());
}

bool ParticleSystem::isDone() const {
    return !emitting_ && particles_.empty();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_)
        particle.advance(*effect_, seconds);
    // Comes before emission, so that the dead make room under `maxParticles`. New particles bring
    // their own age and must not be advanced again this frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting_)
        emitDue(seconds);
    if (!isDone())
        return;
    particles_.shrink_to_fit();
    if (removesWhenDone_)
        removeFromParent();
}

void ParticleSystem::emitDue(float seconds) {
    const Vec2 origin = toWorld({});
    // The first update sets the last origin too, or the stream would be spread from a place where
    // the emitter never was.
    if (!std::exchange(started_, true)) {
        lastOrigin_ = origin;
        for (int i = 0; i < effect_->burst; ++i)
            emit(origin, 0);
    }

    const bool endless = effect_->duration < 0;
    // Fractions carry over to the next frame, and the last frame counts just the time left of the
    // duration.
    owed_ += effect_->rate * (endless ? seconds : std::min(seconds, effect_->duration - elapsed_));
    // Spread over the frame's time and travel, so that a fast emitter leaves a line and not clumps.
    for (; owed_ >= 1; --owed_) {
        // At a rate of 100 and a frame of 0.025 seconds, 2.5 owed gives ages 0.015 and 0.005 and
        // leaves 0.5. The first starts 0.6 of the way back to the last origin.
        const float age = (owed_ - 1) / effect_->rate;
        emit(age < seconds ? mix(origin, lastOrigin_, age / seconds) : lastOrigin_, age);
    }
    lastOrigin_ = origin;
    elapsed_ += seconds;
    emitting_ = endless || elapsed_ < effect_->duration;
}

void ParticleSystem::emit(Vec2 origin, float age) {
    if (particles_.size() >= effect_->maxParticles)
        return;
    Particle particle(*effect_, emitted_++, origin);
    // Also turns away a life of zero or less, before `advance` can divide by it.
    if (age >= particle.life)
        return;
    particle.advance(*effect_, age);
    particles_.push_back(particle);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (particles_.empty())
        return;
    const Material material{effect_->texture, effect_->additive ? kBlendAdditive : kBlendNormal, nullptr,
                            globalZ()};
    const Size picture = effect_->texture->size();
    // One unit wide, so size means width: a 64 by 32 picture at size 20 is drawn 20 by 10.
    const Size unit{1, picture.height / picture.width};
    // Qualified because the parameter hides the method.
    const Vec2 emitter = Node::toWorld({});
    const Color tint = displayedColor();

    for (const Particle& particle : particles_) {
        const Vec2 right = direction(-particle.heading(*effect_)) *
                           mix(particle.startSize, particle.endSize, particle.progress());
        // The second axis is the first turned a quarter, which keeps the picture's proportions.
        const Affine placed{right.x, right.y, -right.y, right.x, particle.place.x, particle.place.y};
        // If the emitter went from x 100 to 130, a particle born at 100 is shifted by -30. Just
        // travel is undone: turning or scaling the emitter still affects particles in flight.
        renderer.drawRect(material, Affine::translation(particle.origin - emitter) * toWorld * placed,
                          {-unit.centre(), unit}, particle.color(*effect_) * tint);
    }
}

} // namespace engine
