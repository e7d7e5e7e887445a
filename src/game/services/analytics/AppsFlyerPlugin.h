#pragma once

#include "game/foundation/analytics/AnalyticPlugin.h"

struct Conversion;

/// The attribution output: it tells the attribution service of the ad events and of purchases with real money, so
/// that installs and revenue can be traced to the campaigns that brought them.
class AppsFlyerPlugin final : public AnalyticPlugin {
public:
    void ReportEvent(const std::string& name, const AnalyticParameters& parameters) override;
    void ReportUserProperty(const AnalyticParameters&) override {}
    void ReportIAP(const PurchaseEvent& purchase, bool isSandbox) override;
    void ReportPurchase(const std::string&, const std::string&, int, int) override {}

    // What the service finds out; it is only logged.
    void OnConversionDataSuccess(const std::string& data);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& data);
    void OnAppOpenAttributionFailure(const std::string& error);

protected:
    void OnInit() override;

private:
    void HandleConversion(const Conversion& conversion);
};
