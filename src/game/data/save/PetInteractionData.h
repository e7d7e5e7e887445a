#pragma once

#include "engine/core/DateTime.h"

namespace PlayerData {

/// How often the player has played with a pet in one way, and whether it is ready for more.
struct PetInteractionData {
    enum class InteractionType { Basic, Training };
    enum class InteractionState { Available, Recharging };

    InteractionType Type = InteractionType::Basic;
    InteractionState State = InteractionState::Available;
    /// In server time.
    DateTime StateStartTime;
    int NumInteractions = 0;
};

} // namespace PlayerData
