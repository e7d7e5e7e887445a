/*
 * Loads an achievement's content and keeps a local tally, in which Increment derives the fraction
 * from the count and SetProgress derives the count from the fraction.
 */
#include "game/progression/achievements/AchievementSO.h"

#include "engine/scene/Schema.h"

#include <cmath>

REGISTER_DATA_ASSET(AchievementSO);

void AchievementSO::Describe(Schema<AchievementSO>& schema) {
    schema.Required("achievementName", &AchievementSO::AchievementName);
    schema.Required("googlePlayId", &AchievementSO::GooglePlay_Id);
    schema.Field("gameCenterId", &AchievementSO::GameCenter_Id);
    schema.Field("requirement", &AchievementSO::Requirement);
    schema.Field("amountRequired", &AchievementSO::AmountRequired);
}

void AchievementSO::Validate() const {
    // Increment divides by this amount, so zero must not get through.
    if (AmountRequired < 1) {
        throw ContentError("an achievement needs an amountRequired of at least 1");
    }
}

void AchievementSO::Increment(int amount) {
    Count += amount;
    Progress = static_cast<float>(Count) / static_cast<float>(AmountRequired);
    Complete = Progress == 1.0f;
}

// The complete flag is taken as given, not worked out from the fraction. With 5 required and a
// fraction of 0.5, the product 2.5 gives a Count of 2.
void AchievementSO::SetProgress(float percent, bool complete) {
    Progress = percent;
    Complete = complete;
    // The default rounding mode takes a half to the even neighbour.
    Count = static_cast<int>(std::nearbyint(static_cast<float>(AmountRequired) * percent));
}

void AchievementSO::SetComplete() {
    Progress = 1;
    Count = AmountRequired;
    Complete = true;
}
