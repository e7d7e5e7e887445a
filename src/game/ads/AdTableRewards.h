#pragma once

#include <string>

struct EngagementResource;

/// The main screen's reward for watching an ad. It is never offered, so its settings and odds change nothing.
class AdTableRewards {
public:
    static void LoadSwrveData(const EngagementResource& /*resource*/) {}
    static void SetOddsTable(const std::string& /*json*/) {}
};
