#pragma once

#include "engine/core/DateTime.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Fields;
}

namespace GameConfig {

/// Where bonus levels lie and how they play. Times are in seconds.
struct BonusLevels {
    void Describe(Json::Fields& fields);

    /// Which of the house's bonus levels lies at this house-wide level number; -1 when none does.
    int GetBonusLevel(std::string_view house, int level) const;

    /// By house name; "default" serves every house without an entry. Only title data gives them.
    std::map<std::string, std::vector<int>, std::less<>> LevelLocations;
    bool Enabled = false;
    int TimeLimit = 0;
    int CooldownTime = 0;
    int MinWaitTime = 0;
    int MaxWaitTime = 0;
    float MinOrderDensity = 0;
    float MaxOrderDensity = 0;
    int MinSpawnTime = 0;
    int MaxSpawnTime = 0;
    std::vector<float> Stars;
};

struct IceCreamLevel {
    int MaxInventory = 0;
    int deliveryAmount = 0;
};

struct IceCreamTruckData {
    /// The level index from which the truck comes.
    int MinLevel = 0;
    std::string House;
    std::vector<IceCreamLevel> Upgrades;
};

struct DailyRewardPrize {
    /// An item id or a currency.
    std::string Name;
    int Amount = 0;
};

struct DailyRewardDay {
    int Day = 0;
    DailyRewardPrize Prize;
};

struct DailyRewards {
    /// The day's own prize, or else the pool's prizes in turn. Both throw when they need the pool and it is empty.
    const DailyRewardPrize& GetPrizeForDay(int dayNum) const;
    const DailyRewardPrize& GetRandomPrizeFromPool() const;

    std::vector<DailyRewardDay> Days;
    std::vector<DailyRewardPrize> PrizePool;
};

/// When a seasonal event runs and who may take part.
struct SeasonalEventDefinition {
    void Describe(Json::Fields& fields);

    std::string EventId;
    DateTime Start;
    DateTime End;
    /// The name of the event's house.
    std::string ConfigName;
    /// The house that the player must have unlocked, and the level that must be unlocked in it.
    int HouseRequired = 0;
    int LevelRequired = 0;
};

/// When the caps on ads are relaxed.
struct AdExperienceConfig {
    void Describe(Json::Fields& fields);

    /// True for a player who has come far enough or played long enough without buying.
    bool IsRewardedVideoUncapped() const;
    bool IsFurtherThanInterstitialStartLevel(int levelNum) const { return levelNum > InterstitialStartLevel; }

    int NumPurchasesToReenableRewardedVideoCaps = 1;
    int RewardedVideoUncappedStartLevel = 200;
    int RewardedVideoUncappedStartDay = 3;
    int InterstitialStartLevel = 200;
};

struct PiggyBankConfig {
    enum class PiggyBankState { Locked, InProgress, Expired, Collected };

    static std::string DefaultProductId();

    bool PiggyBankEnabled = false;
    int MaximumHats = 1000;
    int MinimumHatsForBuyOut = 400;
    int ChefHatsReward = 5;
    std::string BuyOutProductId = DefaultProductId();
    /// The address of the level from which the first one is offered.
    std::string FirstPiggyBank = "0.1.13.0";
    int DurationInHours = 72;
    int LevelsUntilNextPiggyBank = 20;
};

/// Which table marks the spicy levels, and whether the marks are shown.
struct SpicyConfig {
    bool SpicyEnabled = false;
    std::string CsvFilename;
    /// "A" is the first.
    char Column = '\0';
};

} // namespace GameConfig
