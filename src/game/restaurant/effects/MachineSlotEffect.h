#pragma once

#include "engine/scene/Component.h"

/// Something that a cooking or distributing slot switches on and off with its states: steam, a glow, a bubbling pot.
class MachineSlotEffect : public Component {
public:
    virtual void StartEffect() = 0;
    virtual void StopEffect() = 0;

    /// For each non-empty entry.
    static void StartAll(const std::vector<Ref<MachineSlotEffect>>& effects) {
        for (const Ref<MachineSlotEffect>& effect : effects) {
            if (effect) {
                effect->StartEffect();
            }
        }
    }
    static void StopAll(const std::vector<Ref<MachineSlotEffect>>& effects) {
        for (const Ref<MachineSlotEffect>& effect : effects) {
            if (effect) {
                effect->StopEffect();
            }
        }
    }
};
