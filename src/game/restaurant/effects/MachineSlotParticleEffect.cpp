/*
 * Passes a slot's start and stop straight to one particle system, keeping no state; the reference
 * is registered as required and used without a null check.
 */
#include "game/restaurant/effects/MachineSlotParticleEffect.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(MachineSlotParticleEffect);

void MachineSlotParticleEffect::Describe(Schema<MachineSlotParticleEffect>& schema) {
    schema.Required("particles", &MachineSlotParticleEffect::_particles);
}

void MachineSlotParticleEffect::StartEffect() {
    _particles->Play();
}

void MachineSlotParticleEffect::StopEffect() {
    _particles->Stop();
}
