/*
 * Binds each field of a weekly challenge to its JSON key. A key changed here no longer matches
 * data that was written under the old name.
 */
#include "game/events/weekly/WeeklyChallenge.h"

#include "engine/assets/Json.h"

void WeeklyChallenge::Describe(Json::Fields& fields) {
    fields("Name", Name);
    fields("Type", Type);
    fields("State", State);
    fields("DaysPlayed", DaysPlayed);
    fields("House", House);
    fields("Level", Level);
    fields("Amount", Amount);
    fields("RewardTable", RewardTable);
    fields("Tier", Tier);
    fields("Started", Started);
    fields("Ends", Ends);
    fields("AmountDone", AmountDone);
    fields("ActiveStateSeen", ActiveStateSeen);
    fields("ClosedStateSeen", ClosedStateSeen);
}
