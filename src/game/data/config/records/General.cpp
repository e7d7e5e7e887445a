/*
 * Ties each member of these settings records to the JSON key it is read under; the quoted keys are
 * the data's names, so a member can be renamed without them.
 */
#include "game/data/config/records/General.h"

#include "engine/assets/Json.h"

namespace GameConfig {

void RatingPromptEventEntryParamConfig::Describe(Json::Fields& fields) {
    fields("Name", Name);
    fields("Values", Values);
}

void RatingPromptEventEntryConfig::Describe(Json::Fields& fields) {
    fields("Placement", Placement);
    fields("EventName", EventName);
    fields("Params", Params);
}

void GeneralConfig::TimeValue::Describe(Json::Fields& fields) {
    fields("Time", Time);
}

void GeneralConfig::GoldValue::Describe(Json::Fields& fields) {
    fields("Gold", Gold);
}

} // namespace GameConfig
