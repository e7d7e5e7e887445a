#pragma once

#include "engine/core/Callback.h"
#include "providers/engagement/EngagementMessages.h"
#include "providers/engagement/EngagementResources.h"

/// Who is speaking to the engagement service.
struct EngagementUser {
    int appId = 0;
    /// Never log it.
    std::string apiKey;
    std::string appVersion;
    std::string userId;
    /// The English name of the player's language, in which messages are shown.
    std::string language = "English";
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

/// Whom the service tells about its messages, embedded campaigns and pushes. A message's dismissal comes at least a
/// frame after the action of the button that closed it.
struct EngagementListeners {
    Callback<const EngagementMessage&> messageShown;
    Callback<const std::string&> messageAction;
    Callback<const EngagementMessage&> messageDismissed;
    Callback<const EngagementEmbedded&> embeddedMessage;
    /// The push that the player tapped to start the game.
    Callback<const EngagementPush&> openedFromPush;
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
    /// A named event may show a message or hand over an embedded campaign that it triggers.
    virtual void Report(const EngagementUser& user, const EngagementReport& report) = 0;
    /// Starts the player's session of messages, campaigns and pushes; from then on the service tells `listeners`.
    /// Those that the session's start triggers, and the push that started the game, follow in a later frame.
    virtual void Listen(const EngagementUser& user, EngagementListeners listeners) = 0;
};
