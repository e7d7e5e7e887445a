#pragma once

#include "engine/scene/Template.h"
#include "game/foundation/analytics/AnalyticPlugin.h"
#include "game/services/engagement/SwrveClient.h"

/// Starts the engagement service for the logged-in player, and is one of the analytics outputs. Its start is complete
/// when resources have come, or after ten seconds without them; it never fails.
class SwrvePlugin final : public AnalyticPlugin {
public:
    static constexpr float ResourcesTimeoutSeconds = 10;

    static void Describe(Schema<SwrvePlugin>& schema);

    void ReportEvent(const std::string& name, const AnalyticParameters& parameters) override;
    void ReportUserProperty(const AnalyticParameters& properties) override;
    void ReportIAP(const PurchaseEvent& purchase, bool isSandbox) override;
    void ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) override;

protected:
    void OnInit() override;

private:
    bool IsClientReady() const { return _client && _client->IsInitialised(); }
    Routine WaitForResources();
    Routine SendQueuedUserProperties();

    Template _swrveComponentPrefab;
    Ref<SwrveClient> _client;
    std::map<std::string, std::string> _queuedUserProperties;
};
