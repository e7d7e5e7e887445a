/*
 * Packs the round's level index and three figures from the player's save into one JSON string,
 * which is handed over as the single entry of the returned parameters.
 */
#include "game/restaurant/menus/LevelAdExtras.h"

#include "game/data/save/Profile.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

AnalyticParameters LevelAdExtras() {
    const PlayerData::Profile& profile = *PlayerData::Profile::Instance();
    const AnalyticParameters event{
        {"level", std::to_string(RestaurantRoundInfo::Instance()->LevelIndex)},
        {"lastLevelPlayed", std::to_string(profile.LastLevelPlayed())},
        {"maxLevelBeat", std::to_string(profile.MaxLevelBeat())},
        {"daysActive", std::to_string(profile.DaysActive())},
    };
    return {{"eventParameters", event.ToJson()}};
}
