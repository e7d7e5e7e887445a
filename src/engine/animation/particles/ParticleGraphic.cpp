/*
 * Passes playing, stopping and drawing on to the particle system of the same object and holds no
 * particles itself. The matrix and colour given to `Draw` apply to the whole system.
 */
#include "engine/animation/particles/ParticleGraphic.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ParticleGraphic);

void ParticleGraphic::Play() {
    GetComponent<ParticleSystem>()->Play();
}

void ParticleGraphic::Stop() {
    GetComponent<ParticleSystem>()->Stop();
}

void ParticleGraphic::Draw(DrawList& list, const Affine& toWorld, Color color) const {
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) {
        system->Draw(list, toWorld, color);
    }
}

void ParticleGraphic::Validate() const {
    ParticleSystem::RequireBeside(*this);
}
