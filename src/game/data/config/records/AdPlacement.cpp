/*
 * Maps ad placements to JSON, lays the given values of one placement over another and draws a gift
 * from a pool.
 */
#include "game/data/config/records/AdPlacement.h"

#include "engine/assets/Json.h"
#include "game/data/config/records/Draw.h"

void AdPlacement::Describe(Json::Fields& fields) {
    fields("Id", Id);
    fields("AdId", AdId);
    fields("AppearanceChance", AppearanceChance);
    fields("RewardPoolId", RewardPoolId);
}

void AdPlacement::OverrideFrom(const AdPlacement& other) {
    if (!other.AdId.empty()) {
        AdId = other.AdId;
    }
    // A chance of 0 is a given value and overrides; only negative ones count as absent.
    if (other.AppearanceChance >= 0) {
        AppearanceChance = other.AppearanceChance;
    }
    if (!other.RewardPoolId.empty()) {
        RewardPoolId = other.RewardPoolId;
    }
}

const RewardPoolItem* RewardPool::GetRandomItem() const {
    return Items.empty() ? nullptr : &GameConfig::DrawByWeight(Items);
}
