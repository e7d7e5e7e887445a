#pragma once

#include <string>

struct EngagementResource;

/// The main screen's reward for watching an ad. It is never offered, so its settings and odds change nothing.
class AdTableRewards {
public:
    /// One reward that may be drawn, with its chance against the others.
    struct OddsEntry {
        /// "PM" for chef hats, any other key a store item's id.
        std::string Type;
        int Amount = 0;
        int Weight = 0;
    };

    static void LoadSwrveData(const EngagementResource& /*resource*/) {}
    static void SetOddsTable(const std::string& /*json*/) {}
};
