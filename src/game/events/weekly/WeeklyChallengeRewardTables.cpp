/*
 * Names the JSON keys of the reward tables at each depth: the list holds named tables, a table
 * holds tiers, and a tier holds prizes with their own keys.
 */
#include "game/events/weekly/WeeklyChallengeRewardTables.h"

#include "engine/assets/Json.h"

void WeeklyChallengeRewardTable::Prize::Describe(Json::Fields& fields) {
    fields("Item", Item);
    fields("Amount", Amount);
    fields("Threshold", Threshold);
}

void WeeklyChallengeRewardTable::TableEntry::Describe(Json::Fields& fields) {
    fields("Tier", Tier);
    fields("Prizes", Prizes);
}

void WeeklyChallengeRewardTable::Describe(Json::Fields& fields) {
    fields("Name", Name);
    fields("Tiers", Tiers);
}

void WeeklyChallengeRewardTables::Describe(Json::Fields& fields) {
    fields("Tables", Tables);
}
