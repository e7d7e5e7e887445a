/*
 * Loads the scene of the round's current house, and sends the back key to the map state.
 */
#include "game/foundation/states/HomeScreenState.h"

#include "engine/scene/Schema.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/MapState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_DATA_ASSET(HomeScreenState);

void HomeScreenState::ChooseScene() {
    // Read at each entry, so the round must exist and name its house before the switch here.
    SetMainScene(RestaurantRoundInfo::Instance()->CurrentHouse);
}

void HomeScreenState::OnBackPressed() {
    GameState::GameStateManager::Instance()->SwitchStateTo<MapState>(LoadingModeType::Normal);
}
