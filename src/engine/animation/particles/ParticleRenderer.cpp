/*
 * Draws the particle system of the same object with that object's world matrix and a white tint,
 * which leaves the particles' colours unchanged.
 */
#include "engine/animation/particles/ParticleRenderer.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ParticleRenderer);

void ParticleRenderer::Draw(DrawList& list) {
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) {
        system->Draw(list, GetObject().LocalToWorld(), Color::White());
    }
}

void ParticleRenderer::Validate() const {
    ParticleSystem::RequireBeside(*this);
}
