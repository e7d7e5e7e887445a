#include "game/foundation/states/MapState.h"

#include "engine/scene/Schema.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_DATA_ASSET(MapState);

void MapState::ExitState(GameState::GameStateManager& manager) {
    if (const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance()) {
        round->CurrencyAward = 0;
    }
    AbstractGameState::ExitState(manager);
}
