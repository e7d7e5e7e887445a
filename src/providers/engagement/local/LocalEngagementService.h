#pragma once

#include "providers/ServiceLine.h"
#include "providers/engagement/EngagementService.h"

/// The engagement service on the player's own machine. Every player gets the resources of "backend/resources.json",
/// and reports go no further than the log.
class LocalEngagementService final : public EngagementService {
public:
    /// Throws `ContentError` when the file is faulty.
    static EngagementResources LoadResources();

    void FetchResources(const EngagementUser& user, Callback<const EngagementResources&> onResources) override;
    void Report(const EngagementUser& user, const EngagementReport& report) override;

    /// The call that it can disturb is "FetchResources".
    ServiceLine& Line() { return _line; }

private:
    ServiceLine _line;
};
