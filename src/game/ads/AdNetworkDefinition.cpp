/*
 * Binds JSON keys to members, each key spelled like its member. The strings are the file's format,
 * so renaming a member alone does not change what is read.
 */
#include "game/ads/AdNetworkDefinition.h"

void AdNetworkDefinition::Describe(Json::Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("active", active);
    fields("canCacheFromPlay", canCacheFromPlay);
    fields("priority", priority);
    fields("maxPerHour", maxPerHour);
    fields("maxPerDay", maxPerDay);
    fields("manualInit", manualInit);
    fields("validAdTypes", validAdTypes);
    fields("platforms", platforms);
    fields("arguments", arguments);
    fields("extraMatch_Required", extraMatch_Required);
    fields("extraMatch_Passive", extraMatch_Passive);
}
