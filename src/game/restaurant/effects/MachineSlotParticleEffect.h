#pragma once

#include "game/restaurant/effects/MachineSlotEffect.h"

class ParticleSystem;

/// Particles, such as steam or smoke, that play while the slot is in a state. Stopping lets those alive finish.
class MachineSlotParticleEffect final : public MachineSlotEffect {
public:
    static void Describe(Schema<MachineSlotParticleEffect>& schema);

    void StartEffect() override;
    void StopEffect() override;

private:
    Ref<ParticleSystem> _particles;
};
