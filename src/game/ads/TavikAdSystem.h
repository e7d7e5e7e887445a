#pragma once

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
};
