#pragma once

#include "game/foundation/analytics/AnalyticParameters.h"
#include "providers/purchasing/PurchaseEvent.h"

#include <optional>

/// What the Facebook output makes of the game's reports: app events, named after the last part of the event's name
/// and summing a value of it, and the purchases made with real money. The social login's plug-in is that output, and
/// hands its reports to these.
class FacebookAnalytics {
public:
    /// Events of the rating prompt are not sent.
    static void ReportEvent(const std::string& name, const AnalyticParameters& parameters);
    /// Purchases in the store's sandbox are not sent.
    static void ReportIAP(const PurchaseEvent& purchase, bool isSandbox);

    /// The first floating-point parameter, or else the first integer one.
    static std::optional<double> ValueToSum(const AnalyticParameters& parameters);
    /// "WON" for "LEVEL.WON".
    static std::string AppEventName(std::string_view name);
};
