#pragma once

#include "engine/core/Statics.h"
#include "game/ads/AdCampaignDefinition.h"
#include "game/foundation/plugins/BasePlugin.h"

#include <vector>

/// Starts the ad system with the player's saved ad counters, and holds the campaigns that the catalogue brought until
/// the ad system starts. It has no ad network behind it, so no ad can play and the campaigns are only kept.
class TASPlugin final : public BasePlugin {
public:
    /// The saved counters, as the player's save hands them over; kept for the ad system.
    static inline UntilReset<std::string> SavedData;

    static void AddTASAdCampaign(AdCampaignDefinition campaign) { _pending->push_back(std::move(campaign)); }
    static const std::vector<AdCampaignDefinition>& PendingCampaigns() { return *_pending; }

    void Init() override { NotifyInitComplete(State::Success); }

private:
    static inline UntilReset<std::vector<AdCampaignDefinition>> _pending;
};
