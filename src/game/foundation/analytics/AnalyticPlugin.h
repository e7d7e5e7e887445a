#pragma once

#include "game/foundation/analytics/AnalyticParameters.h"
#include "game/foundation/plugins/BasePlugin.h"
#include "providers/purchasing/PurchaseEvent.h"

/// The base of the analytics outputs. One that has started joins the `AnalyticSystem`, which sends it the kinds of
/// report that its template allows.
class AnalyticPlugin : public BasePlugin {
public:
    static void Describe(Schema<AnalyticPlugin>& schema);

    bool CanReportEvents() const { return _canReportEvents; }
    bool CanReportUserProperties() const { return _canReportUserProperties; }
    bool CanReportPurchases() const { return _canReportPurchases; }
    bool CanReportIAPs() const { return _canReportIAPs; }

    void Init() final;
    /// An output that overrides this calls it.
    void OnDestroy() override;

    virtual void ReportEvent(const std::string& name, const AnalyticParameters& parameters) = 0;
    virtual void ReportUserProperty(const AnalyticParameters& properties) = 0;
    virtual void ReportIAP(const PurchaseEvent& purchase, bool isSandbox) = 0;
    virtual void ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) = 0;

protected:
    /// The output's own start-up, which must lead to one `NotifyInitComplete`.
    virtual void OnInit() = 0;

private:
    void HandleInitComplete(State state);

    bool _canReportEvents = false;
    bool _canReportUserProperties = false;
    bool _canReportPurchases = false;
    bool _canReportIAPs = false;
};
