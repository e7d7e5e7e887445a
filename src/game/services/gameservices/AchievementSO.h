#pragma once

#include "engine/scene/DataAsset.h"

#include <string>

/// One achievement of the game-services platform: assets/achievements/NAME.xml. The platform keeps the progress.
class AchievementSO final : public DataAsset {
public:
    enum class Condition { Customers, Likes, Coins, Dishes, ScratchTicket, RenoHome, PinataSmash, CustomEvent, Themes };

    static void Describe(Schema<AchievementSO>& schema);

    std::string AchievementName;
    /// The id that the game sends to the platform.
    std::string GooglePlay_Id;
    std::string GameCenter_Id;
    Condition Requirement = Condition::CustomEvent;
    int AmountRequired = 1;
};
