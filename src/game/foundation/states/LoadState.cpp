/*
 * Offers a handler that switches to the state set in its data.
 */
#include "game/foundation/states/LoadState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"

REGISTER_COMPONENT(LoadState);

void LoadState::Describe(Schema<LoadState>& schema) {
    // Needed because SwitchStateTo, given a null state, logs an error and stays where it is.
    schema.Required("targetState", &LoadState::_targetState);
    schema.Handler("SwitchState", &LoadState::SwitchState);
}

void LoadState::SwitchState() {
    GameState::GameStateManager::Instance()->SwitchStateTo(_targetState, LoadingModeType::None);
}
