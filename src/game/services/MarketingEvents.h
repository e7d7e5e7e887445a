#pragma once

#include "engine/core/Event.h"
#include "game/foundation/analytics/AnalyticParameters.h"

/// Reports that are meant for one outside service alone, under that service's own event names, and so bypass the
/// `AnalyticSystem`. The service's plug-in subscribes; without it they go nowhere.
struct MarketingEvents {
    static inline Event<const std::string&, const AnalyticParameters&> SocialAppEvent;
    static inline Event<const std::string&, const AnalyticParameters&> AttributionEvent;
};
