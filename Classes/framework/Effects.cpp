/*
 * Swaps a parent's tagged child for a new particle effect, removing the old one first because both
 * share the tag.
 */
#include "framework/Effects.h"

#include "scene/ParticleSystem.h"

namespace velmira {

void replaceParticles(Node& parent, std::string_view file, Vec2 position, int tag) {
    parent.removeChildByTag(tag);
    ParticleSystem* particles = ParticleSystem::create(file);
    particles->setPosition(position);
    parent.addChild(particles, tag, tag);
}

} // namespace velmira
