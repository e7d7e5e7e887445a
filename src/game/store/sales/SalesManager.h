#pragma once

#include "game/foundation/analytics/AnalyticParameters.h"

/// The timed sales. None is defined, so no event triggers one and no purchase counts toward one.
class SalesManager {
public:
    static void HandleAnalyticEvent(const std::string& /*name*/, const AnalyticParameters& /*parameters*/) {}
    static void RegisterPurchase(const std::string& /*productId*/) {}
};
