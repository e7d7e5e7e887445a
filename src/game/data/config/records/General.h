#pragma once

#include <string>
#include <vector>

namespace Json {
class Fields;
}

namespace GameConfig {

struct RatingPromptEventEntryParamConfig {
    void Describe(Json::Fields& fields);

    std::string Name;
    std::vector<std::string> Values;
};

struct RatingPromptEventEntryConfig {
    void Describe(Json::Fields& fields);

    std::string Placement;
    std::string EventName;
    std::vector<RatingPromptEventEntryParamConfig> Params;
};

/// The analytics events after which the player is asked for a rating.
struct RatingPromptEventConfig {
    std::string RatingPromptType = "HavingFun";
    std::vector<RatingPromptEventEntryConfig> Events;
};

/// The tuning that all levels and features share.
struct GeneralConfig {
    struct TimeValue {
        void Describe(Json::Fields& fields);

        /// In milliseconds.
        int Time = 0;
    };

    struct GoldValue {
        void Describe(Json::Fields& fields);

        int Gold = 0;
    };

    /// For the sublevels that have no patience, time between customers or first delay of their own.
    TimeValue Wait;
    TimeValue Spawn;
    TimeValue FirstSpawn;
    GoldValue Tip;
    TimeValue TipTimer;
    bool HouseRenovationAdOffer = true;
    int OpenBetaHatsReward = 0;
    /// How many more orders or dishes a round offers than its target asks for; both ends are included.
    int LikesPaddingMin = 0;
    int LikesPaddingMax = 0;
    int DishesPaddingMin = 0;
    int DishesPaddingMax = 0;
    /// The level index from which daily rewards run.
    int DailyRewardsStart = 7;
    RatingPromptEventConfig RatingPromptEvents;
};

struct AnimalDeathConfig {
    int MinutesBeforeAnimalsDie = 0;
    int MinutesBetweenAnimalDeaths = 0;
    int HatsToReviveOne = 0;
    int HatsToReviveAll = 0;
};

/// A content bundle that comes with the game and is not downloaded.
struct LocalAssetBundle {
    std::string Name;
};

} // namespace GameConfig
