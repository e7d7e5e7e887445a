/*
 * Clears the round's currency award on leaving, and leads the back key to the map state.
 */
#include "game/foundation/states/MansionState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/MapState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_DATA_ASSET(MansionState);

void MansionState::ExitState(GameState::GameStateManager& manager) {
    if (const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance()) {
        round->CurrencyAward = 0;
    }
    // Runs with or without a round, since the base stops a pending loading and starts the
    // unloading.
    AbstractGameState::ExitState(manager);
}

void MansionState::OnBackPressed() {
    GameState::GameStateManager::Instance()->SwitchStateTo<MapState>(LoadingModeType::Normal);
}
