#pragma once

#include "game/foundation/analytics/AnalyticPlugin.h"

/// An analytics output with no service connected behind it: it starts at once, and what reaches it goes no further.
class UnconnectedAnalyticPlugin : public AnalyticPlugin {
public:
    void ReportEvent(const std::string&, const AnalyticParameters&) override {}
    void ReportUserProperty(const AnalyticParameters&) override {}
    void ReportIAP(const PurchaseEvent&, bool) override {}
    void ReportPurchase(const std::string&, const std::string&, int, int) override {}

protected:
    void OnInit() override { NotifyInitComplete(State::Success); }
};
