/*
 * Binds an achievement's asset fields to its members; the name and the Google Play id are
 * required, and the others have defaults to fall back on.
 */
#include "game/services/gameservices/AchievementSO.h"

#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(AchievementSO);

void AchievementSO::Describe(Schema<AchievementSO>& schema) {
    schema.Required("achievementName", &AchievementSO::AchievementName);
    schema.Required("googlePlayId", &AchievementSO::GooglePlay_Id);
    schema.Field("gameCenterId", &AchievementSO::GameCenter_Id);
    schema.Field("requirement", &AchievementSO::Requirement);
    schema.Field("amountRequired", &AchievementSO::AmountRequired);
}
