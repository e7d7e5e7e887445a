#pragma once

#include "engine/core/Statics.h"
#include "game/foundation/analytics/AnalyticPlugin.h"
#include "providers/analytics/AnalyticsService.h"

#include <array>

/// The Firebase output: analytics events and user properties, crash reporting, and the three prediction flags of the
/// remote configuration, which it reports as user properties and events once a run. It cannot start without the
/// libraries that it depends on, and then the game does not start either.
class FirebaseAnalyticsPlugin final : public AnalyticPlugin {
public:
    /// The remote configuration's keys, each false unless the configuration says otherwise, with what its truth raises.
    struct PredictionFlag {
        const char* key;
        const char* event;
        const char* logLine;
    };
    static constexpr std::array<PredictionFlag, 3> PredictionFlags = {{
        {"likely_to_churn", "FBAI.LIKELY_TO_CHURN", "Likely to churn"},
        {"likely_non_paying", "FBAI.LIKELY_NON_PAYING", "Likely non paying"},
        {"likely_to_spend", "FBAI.LIKELY_TO_SPEND", "Likely to spend"},
    }};

    /// Straight to Firebase's analytics, past the analytics system and this output's own rules; nowhere until the
    /// output has started once.
    static void LogEvent(const std::string& name, const AnalyticParameters& parameters);
    /// To the crash reports. Nothing calls it yet.
    static void LogCustomException(const std::string& exceptionName, const std::string& message);

    void ReportEvent(const std::string& name, const AnalyticParameters& parameters) override;
    void ReportUserProperty(const AnalyticParameters& properties) override;
    void ReportIAP(const PurchaseEvent&, bool) override {}
    void ReportPurchase(const std::string&, const std::string&, int, int) override {}

    void OnDestroy() override;

protected:
    void OnInit() override;

private:
    static void Send(AnalyticsRecord record);
    /// Collects analytics for the player of the save, in both the analytics and the crash reports.
    static void StartCollecting();

    void HandleDependencies(const std::string& status);
    Routine CoFetchRemoteConfig();
    void CheckPredictionFlags();

    /// Once a run, whatever the resets: the remote configuration is fetched once a run too.
    static inline UntilQuit<bool> _firebaseInitialized{false};
    bool _firebaseFetched = false;
    std::optional<RemoteFlags> _fetchedFlags;
    bool _fetchCompleted = false;
};
