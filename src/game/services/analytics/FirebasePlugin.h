#pragma once

#include "engine/core/Log.h"
#include "game/foundation/analytics/AnalyticParameters.h"

/// The analytics service that some events go to directly. It is not connected, so they only reach the log.
class FirebasePlugin {
public:
    static void LogEvent(std::string_view name, const AnalyticParameters& parameters) {
        Log::Info("Firebase event \"{}\" {}", name, parameters.ToJson());
    }
};
