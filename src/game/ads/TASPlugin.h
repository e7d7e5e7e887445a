#pragma once

#include "engine/core/Statics.h"
#include "game/ads/AdCampaignDefinition.h"

#include <vector>

/// Holds the campaigns that the catalogue brought until the ad system starts. With no ad network the system never
/// starts, so they are only kept.
class TASPlugin {
public:
    static void AddTASAdCampaign(AdCampaignDefinition campaign) { _pending->push_back(std::move(campaign)); }
    static const std::vector<AdCampaignDefinition>& PendingCampaigns() { return *_pending; }

private:
    static inline UntilReset<std::vector<AdCampaignDefinition>> _pending;
};
