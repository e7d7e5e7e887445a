#pragma once

struct EngagementResource;

/// The offer of a kitchen upgrade for watching an ad. It is never made, so its settings change nothing.
class AdForUpgrade {
public:
    static void LoadSwrveData(const EngagementResource& /*resource*/) {}
};
