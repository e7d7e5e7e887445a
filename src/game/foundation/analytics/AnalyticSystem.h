#pragma once

#include "game/foundation/analytics/AnalyticPlugin.h"

/// The one place where the game reports analytics. It passes each report to the outputs that take its kind, in the
/// order in which they joined; one that joins later does not get earlier reports.
class AnalyticSystem final : public BasePlugin {
public:
    static void Describe(Schema<AnalyticSystem>& schema);

    void Init() override { NotifyInitComplete(State::Success); }

    void RegisterPlugin(AnalyticPlugin& plugin);
    void UnregisterPlugin(AnalyticPlugin& plugin);

    void ReportEvent(std::string_view name, const AnalyticParameters& parameters = {});
    void ReportEvent(std::string_view name, std::string parameter, AnalyticValue value);
    void ReportUserProperty(const AnalyticParameters& properties);
    void ReportUserProperty(std::string name, AnalyticValue value);
    /// With a currency of the game.
    void ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity);
    /// With real money.
    void ReportIAP(const PurchaseEvent& purchase, bool isSandbox);

    /// Raised after every event, with its prefixed name.
    Event<const std::string&, const AnalyticParameters&> OnEventTriggered;

private:
    template <class Report>
    void FanOut(bool (AnalyticPlugin::*accepts)() const, Report report);
    void TriggerSales(const std::string& name, const AnalyticParameters& parameters);
    void ReportIAPComplete(const std::string& productId);
    void LogReport(std::string_view kind, std::string_view details) const;

    std::string _eventPrefix;
    bool _showDebugLog = false;

    std::vector<Ref<AnalyticPlugin>> _plugins;
};
