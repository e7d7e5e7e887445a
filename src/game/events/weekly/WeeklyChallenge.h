#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <vector>

namespace Json {
class Fields;
}

enum class ChallengeType { Super_Server, Drink_Off, Popularity_Contest, Customer_Rush };
enum class ChallengeState { Pending, Avaliable, Active, Reward, Closed, Beaten };

/// One week-long challenge, both as title data offers it and as the player's save keeps it.
struct WeeklyChallenge {
    void Describe(Json::Fields& fields);

    std::string Name;
    ChallengeType Type = ChallengeType::Super_Server;
    ChallengeState State = ChallengeState::Pending;
    /// What the player must have reached: whole days since the first launch, a house, and a level of that house.
    int DaysPlayed = 0;
    int House = 0;
    int Level = 0;
    /// The count that completes each tier, in all.
    std::vector<int> Amount;
    std::string RewardTable;
    int Tier = 0;
    DateTime Started;
    DateTime Ends;
    int AmountDone = 0;
    /// The highest tier for which the player has closed the pop-up.
    int ActiveStateSeen = -1;
    bool ClosedStateSeen = false;
};
