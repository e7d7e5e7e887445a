#pragma once

#include "engine/core/Callback.h"
#include "providers/engagement/EngagementResources.h"

/// Who is speaking to the engagement service.
struct EngagementUser {
    int appId = 0;
    /// Never log it.
    std::string apiKey;
    std::string appVersion;
    std::string userId;
};

/// Something that the player did or became.
struct EngagementReport {
    enum class Kind { NamedEvent, UserUpdate, Purchase, InAppPurchase };
    using Payload = std::vector<std::pair<std::string, std::string>>;

    Kind kind = Kind::NamedEvent;
    /// Of the event, the item or the product.
    std::string name;
    Payload payload;
};

/// The service through which the game's operators tune it from afar and follow how it is played.
class EngagementService {
public:
    /// The one that the application chose. Throws when it chose none.
    static EngagementService& Current();
    /// It must outlive the engine.
    static void Use(EngagementService& service);

    virtual ~EngagementService() = default;

    /// Answers on the main thread and never inside this call; not at all while the service is out of reach.
    virtual void FetchResources(const EngagementUser& user, Callback<const EngagementResources&> onResources) = 0;
    virtual void Report(const EngagementUser& user, const EngagementReport& report) = 0;
};
