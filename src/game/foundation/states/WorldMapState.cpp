/*
 * Picks the map scene by house number, counted from zero: house 0 opens "WorldMap1".
 */
#include "game/foundation/states/WorldMapState.h"

#include "engine/scene/Schema.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_DATA_ASSET(WorldMapState);

void WorldMapState::ChooseScene() {
    SetMainScene(fmt::format("WorldMap{}", RestaurantRoundInfo::Instance()->HouseNumber + 1));
}
