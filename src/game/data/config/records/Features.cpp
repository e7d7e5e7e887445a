/*
 * Maps feature records to their JSON keys and answers the questions that take more than reading a
 * field, such as a bonus level's place in its list or the prize for a day. The keys in the
 * Describe methods have to match the data, whatever the members are called.
 */
#include "game/data/config/records/Features.h"

#include "engine/assets/Json.h"
#include "engine/core/Random.h"
#include "game/data/config/records/Lookup.h"
#include "providers/settings/Settings.h"

namespace GameConfig {

void BonusLevels::Describe(Json::Fields& fields) {
    fields("LevelLocations", LevelLocations);
    fields("Enabled", Enabled);
    fields("TimeLimit", TimeLimit);
    fields("CooldownTime", CooldownTime);
    fields("MinWaitTime", MinWaitTime);
    fields("MaxWaitTime", MaxWaitTime);
    fields("MinOrderDensity", MinOrderDensity);
    fields("MaxOrderDensity", MaxOrderDensity);
    fields("MinSpawnTime", MinSpawnTime);
    fields("MaxSpawnTime", MaxSpawnTime);
    fields("Stars", Stars);
}

int BonusLevels::GetBonusLevel(std::string_view house, int level) const {
    // A house with an entry of its own never falls back to "default", even if its list lacks the
    // level.
    const auto locations = LevelLocations.find(LevelLocations.contains(house) ? house : "default");
    if (locations == LevelLocations.end()) {
        return -1;
    }
    const std::vector<int>& levels = locations->second;
    const auto found = std::ranges::find(levels, level);
    // The result is a position in the list: with levels 5, 12 and 20, level 12 gives 1.
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

const DailyRewardPrize& DailyRewards::GetPrizeForDay(int dayNum) const {
    if (const DailyRewardDay* day = FindBy(Days, &DailyRewardDay::Day, dayNum)) {
        return day->Prize;
    }
    // With 7 prizes, day 9 gets index 2. The max avoids a division by zero, so an empty pool ends
    // in the exception of `at`.
    return PrizePool.at(dayNum % std::max(CountOf(PrizePool), 1));
}

const DailyRewardPrize& DailyRewards::GetRandomPrizeFromPool() const {
    return PrizePool.at(Random::Shared().Range(0, CountOf(PrizePool)));
}

void SeasonalEventDefinition::Describe(Json::Fields& fields) {
    fields("EventId", EventId);
    fields("Start", Start);
    fields("End", End);
    fields("ConfigName", ConfigName);
    fields("HouseRequired", HouseRequired);
    fields("LevelRequired", LevelRequired);
}

void AdExperienceConfig::Describe(Json::Fields& fields) {
    fields("NumPurchasesToReenableRewardedVideoCaps", NumPurchasesToReenableRewardedVideoCaps);
    fields("RewardedVideoUncappedStartLevel", RewardedVideoUncappedStartLevel);
    fields("RewardedVideoUncappedStartDay", RewardedVideoUncappedStartDay);
    fields("InterstitialStartLevel", InterstitialStartLevel);
}

std::string PiggyBankConfig::DefaultProductId() {
    // Also runs whenever a PiggyBankConfig is created with its defaults, so the settings must be
    // available by then.
    return Settings::Current().appId + ".piggybank1";
}

} // namespace GameConfig
