#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

struct EngagementResource;

/// The offer of a kitchen upgrade for watching an ad. No offer is ever made yet, so the upgrade screen shows none and
/// its settings change nothing.
class AdForUpgrade {
public:
    static void LoadSwrveData(const EngagementResource& /*resource*/) {}

    /// The upgrade offered for an ad in that restaurant, or the empty text when none is.
    static std::string GetUpgradeForRestaurant(std::string_view /*houseId*/, int /*restaurantNum*/) { return {}; }
    /// Whether an offer is open.
    static bool TryUnlockAdPrompt() { return false; }
    /// Closes an offer whose time has run out.
    static void CheckUpgradeOfferTimeout() {}
    /// The offered upgrade was bought: the offer closes.
    static void UpgradeAdWatched() {}

    /// An offer opened or closed.
    static inline Event<> OfferStatusChangedEvent;
};
