/*
 * Reads an override of ad caps from JSON and writes it over the ad system's settings. The outer
 * Apply sets the network's daily cap and hands the whole object to the ad system; the definitions
 * are not applied one by one here.
 */
#include "game/services/engagement/SwrveEmbeddedCampaignAdObject.h"

#include "game/ads/TavikAdSystem.h"

void SwrveEmbeddedCampaignAdObject::AdDef::Describe(Json::Fields& fields) {
    fields("id", id);
    fields("maxPerHour", maxPerHour);
    fields("disableForNonpayingUsers", disableForNonpayingUsers);
    fields("disableForPayingUsers", disableForPayingUsers);
    fields("maxPerDay", maxPerDay);
    fields("maxPerSession", maxPerSession);
}

void SwrveEmbeddedCampaignAdObject::AdDef::Apply() const {
    // Nothing is remembered for later, so a call before the ad system is ready has no effect.
    if (!TavikAdSystem::IsFullyInitialized()) {
        return;
    }
    AdCampaignDefinition* campaign = TavikAdSystem::FindCampaign(id);
    if (!campaign) {
        return;
    }
    constexpr int LowestCap = -1;
    // A cap left at -2 fails this test and the campaign keeps its own, while -1 passes and is
    // written.
    if (maxPerHour >= LowestCap) {
        campaign->MaxPerHour = maxPerHour;
    }
    // Left at -2, the flag stays as it is; 1 sets it, and 0 or 2 clears it.
    if (disableForNonpayingUsers >= 0) {
        campaign->DisableForNonpayingUsers = disableForNonpayingUsers == 1;
    }
    if (disableForPayingUsers >= 0) {
        campaign->DisableForPayingUsers = disableForPayingUsers == 1;
    }
    if (maxPerDay >= LowestCap) {
        campaign->MaxPerDay = maxPerDay;
    }
    if (maxPerSession >= LowestCap) {
        campaign->MaxPerSession = maxPerSession;
    }
    Log::Info("FBAI {}", campaign->Id);
}

void SwrveEmbeddedCampaignAdObject::Describe(Json::Fields& fields) {
    fields("Id", Id);
    fields("definitions", definitions);
    fields("maxPerDay", maxPerDay);
}

void SwrveEmbeddedCampaignAdObject::Apply() const {
    if (!TavikAdSystem::IsFullyInitialized()) {
        return;
    }
    // Unlike the caps of a definition, -1 here means not given.
    if (maxPerDay >= 0) {
        if (AdNetworkDefinition* network = TavikAdSystem::FirstActiveNetwork()) {
            network->maxPerDay = maxPerDay;
        }
    }
    TavikAdSystem::SetSwrveEmbeddedCampaign(*this);
}
