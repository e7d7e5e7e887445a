/*
 * Offers a handler that asks the manager for its last state.
 */
#include "game/foundation/states/LastState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"

REGISTER_COMPONENT(LastState);

void LastState::Describe(Schema<LastState>& schema) {
    schema.Handler("SwitchState", &LastState::SwitchState);
}

void LastState::SwitchState() {
    // Each swap records the state it left, so going back twice returns to where one began.
    GameState::GameStateManager::Instance()->SwitchToLastState(LoadingModeType::Normal);
}
