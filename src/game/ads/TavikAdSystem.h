#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Statics.h"
#include "game/ads/AdCampaignDefinition.h"
#include "game/ads/AdControlDefinition.h"
#include "game/ads/AdNetworkDefinition.h"
#include "game/foundation/analytics/AnalyticParameters.h"
#include "game/services/engagement/SwrveEmbeddedCampaignAdObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plays the ads of named campaigns. It has no network, so no ad can play and no campaign is configured.
class TavikAdSystem {
public:
    enum class CanPlayResult {
        MaxInterstitialPerDayReached,
        MaxInterstitialPerSessionReached,
        MaxVideoPerDayReached,
        MaxVideoPerSessionReached,
        No,
        Yes,
    };

    static CanPlayResult CanPlay(std::string_view /*campaignId*/) { return CanPlayResult::No; }
    /// An ad that was asked for and has not ended. Without a network nothing ends it.
    struct Request {
        std::string campaignId;
        AnalyticParameters extras;
        Callback<bool> result;
    };

    /// Answers whether the ad was watched to its end. Ask only after `CanPlay` says Yes: until then none answers.
    static void PlayAd(std::string_view campaignId, const AnalyticParameters& extras, Callback<bool> result) {
        *_lastRequest = Request{.campaignId = std::string(campaignId), .extras = extras, .result = std::move(result)};
    }
    /// The latest request, which a network would answer; none before the first.
    static std::optional<Request>& LastRequest() { return *_lastRequest; }

    /// The configured campaigns, in their order.
    static std::vector<AdCampaignDefinition>& Campaigns() { return *_campaigns; }
    static AdControlDefinition& AdControl() { return *_adControl; }
    /// Null when none has this id.
    static AdCampaignDefinition* FindCampaign(std::string_view campaignId);

    /// Without a network it never starts; `Start` is for the network that will.
    static bool IsFullyInitialized() { return *_initialized; }
    /// Tells `TavikAdEvents::Initialized`.
    static void Start(bool success, std::vector<AdNetworkDefinition> networks);
    /// Null when no network is active.
    static AdNetworkDefinition* FirstActiveNetwork();

    /// Keeps the engagement service's override of campaign caps and applies it to each campaign it names.
    static void SetSwrveEmbeddedCampaign(const SwrveEmbeddedCampaignAdObject& adObject);
    /// Puts an embedded campaign's override back over what a resource has just set.
    static void ApplySwrveEmbeddedCampaigns(std::string_view campaignId);

private:
    static inline UntilReset<std::vector<AdCampaignDefinition>> _campaigns;
    static inline UntilReset<AdControlDefinition> _adControl;
    static inline UntilReset<std::optional<Request>> _lastRequest;
    static inline UntilReset<bool> _initialized{false};
    static inline UntilReset<std::vector<AdNetworkDefinition>> _networks;
    static inline UntilReset<std::optional<SwrveEmbeddedCampaignAdObject>> _embeddedCampaign;
};
