#pragma once

#include "engine/core/Event.h"
#include "game/foundation/analytics/AnalyticParameters.h"

#include <string>
#include <vector>

/// What the ad system tells everyone, besides the result of the ad that was asked for.
class TavikAdEvents {
public:
    /// An ad closed, watched to its end or not: the campaign id and the extras it was asked with. An ad closed early
    /// sends its requester no result, so this is how a feature learns that it is over.
    static inline Event<const std::string&, const AnalyticParameters&> AdDismissedEvent;
    /// The ad system has started, or failed to: the success and the names of its networks.
    static inline Event<bool, const std::vector<std::string>&> Initialized;
};
