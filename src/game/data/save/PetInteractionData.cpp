/*
 * Makes, describes and updates the record of one kind of play with a pet.
 */
#include "game/data/save/PetInteractionData.h"

#include "engine/assets/Json.h"
#include "game/foundation/time/TimeManager.h"

namespace PlayerData {

PetInteractionData PetInteractionData::CreateDefault(InteractionType type) {
    return {.Type = type, .StateStartTime = TimeManager::Instance()->GetServerUTC()};
}

void PetInteractionData::Describe(Json::Fields& fields) {
    fields("Type", Type);
    fields("State", State);
    fields("StateStartTime", StateStartTime);
    fields("NumInteractions", NumInteractions);
}

// Setting the present state again keeps its start time, so a recharge that is already running does
// not begin anew.
void PetInteractionData::SetState(InteractionState state) {
    if (State != state) {
        State = state;
        StateStartTime = TimeManager::Instance()->GetServerUTC();
    }
}

} // namespace PlayerData
