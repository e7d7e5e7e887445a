#pragma once

#include "engine/core/DateTime.h"

namespace Json {
class Fields;
}

namespace PlayerData {

/// How often the player has played with a pet in one way, and whether it is ready for more.
struct PetInteractionData {
    enum class InteractionType { Basic, Training };
    enum class InteractionState { Available, Recharging };

    static constexpr int NumInteractionTypes = 2;

    /// Available from now.
    static PetInteractionData CreateDefault(InteractionType type);

    void Describe(Json::Fields& fields);
    /// Stamps the time when the state changes.
    void SetState(InteractionState state);

    InteractionType Type = InteractionType::Basic;
    InteractionState State = InteractionState::Available;
    /// In server time.
    DateTime StateStartTime;
    int NumInteractions = 0;
};

} // namespace PlayerData
