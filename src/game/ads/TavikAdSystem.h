#pragma once

#include "engine/core/Callback.h"
#include "game/foundation/analytics/AnalyticParameters.h"

#include <string_view>

/// Plays the ads of named campaigns. It has no network, so no ad can play.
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
    /// Answers whether the ad was watched to its end. Ask only after `CanPlay` says Yes: until then none answers.
    static void PlayAd(std::string_view /*campaignId*/, const AnalyticParameters& /*extras*/,
                       Callback<bool> /*result*/) {}
};
