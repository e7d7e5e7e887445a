#pragma once

#include "engine/scene/DataAsset.h"

#include <string>

/// One achievement of the game-services platform, tied to one kind of game event: assets/achievements/NAME.xml. The
/// platform keeps the progress that counts; the run-time fields below are only this asset's own reckoning.
class AchievementSO final : public DataAsset {
public:
    enum class Condition { Customers, Likes, Coins, Dishes, ScratchTicket, RenoHome, PinataSmash, CustomEvent, Themes };

    static void Describe(Schema<AchievementSO>& schema);
    void Validate() const override;

    void Increment() { Increment(1); }
    void Increment(int amount);
    /// `percent` runs from 0 to 1, as `Progress` does.
    void SetProgress(float percent, bool complete);
    void SetComplete();

    std::string AchievementName;
    /// The id that the game sends to the platform.
    std::string GooglePlay_Id;
    std::string GameCenter_Id;
    Condition Requirement = Condition::CustomEvent;
    int AmountRequired = 1;

    /// From 0 to 1.
    float Progress = 0;
    bool Complete = false;
    int Count = 0;
};
