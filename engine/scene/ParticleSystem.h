// An emitter of the effect in a ".plist" file (docs/content.md). It starts when it enters the stage.
#pragma once

#include "scene/Node.h"

#include <memory>

namespace engine {

struct ParticleEffect;

/// Particles stay where they were sent out, so an emitter that moves leaves a trail.
class ParticleSystem final : public Node {
public:
    /// Never null: a file that does not load gives an empty system, which is done at once.
    static ParticleSystem* create(std::string_view file);
    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;

    bool isEmpty() const { return !effect_; }
    int particleCount() const;
    /// Nothing more will be sent out, and the last particle has died.
    bool isDone() const;

    /// Sends out no more; the particles in flight live on.
    void stop() { emitting_ = false; }
    /// Off at first.
    void setRemovesWhenDone(bool removes) { removesWhenDone_ = removes; }

    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Particle;

    void emitDue(float seconds);
    void emit(Vec2 origin, float age);

    std::unique_ptr<const ParticleEffect> effect_;
    std::vector<Particle> particles_;
    Vec2 lastOrigin_;
    float elapsed_ = 0;
    float owed_ = 0;
    std::size_t emitted_ = 0;
    bool started_ = false;
    bool emitting_ = false;
    bool removesWhenDone_ = false;
};

} // namespace engine
