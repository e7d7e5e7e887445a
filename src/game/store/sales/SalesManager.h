#pragma once

#include "engine/core/TimeSpan.h"
#include "game/foundation/analytics/AnalyticParameters.h"

struct EngagementResource;

/// A sale that is on: its definition's id and how long it still runs.
struct CombinedSaleInfo {
    std::string id;
    TimeSpan TimeLeft;
};

/// The timed sales. None is defined, so no event triggers one and no purchase counts toward one.
class SalesManager {
public:
    static void SetTitleData(const std::string& /*saleData*/, const std::string& /*triggerData*/) {}
    static void LoadForcedSwrveSale(const EngagementResource& /*resource*/) {}
    static void SetSalesGroup(const std::string& /*groupId*/) {}
    static void HandleAnalyticEvent(const std::string& /*name*/, const AnalyticParameters& /*parameters*/) {}
    static std::string GetSaveData() { return "{}"; }
    static void RegisterPurchase(const std::string& /*productId*/) {}
    /// With nothing to load, there is never more to wait for.
    static bool Initialized() { return true; }
    /// Forced sales come only from definitions, so the queue is always empty.
    static void ProcessQueue() {}
    /// The regular sales, or the special offers, that are on now; none is.
    static std::vector<CombinedSaleInfo> ActiveSales(bool /*specialOffers*/) { return {}; }
};
