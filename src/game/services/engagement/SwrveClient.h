#pragma once

#include "engine/scene/Component.h"
#include "game/services/engagement/SwrveBridge.h"
#include "providers/engagement/EngagementService.h"
#include "providers/purchasing/PurchaseEvent.h"

/// The game's end of the engagement service: it is set up once, then started for a player, and from then on keeps the
/// resources that the service delivers, passes the player's reports on, and hands the service's messages, embedded
/// campaigns and pushes to the listeners of its configuration.
class SwrveClient final : public Component {
public:
    void Init(int appId, std::string apiKey, SwrveClientConfig config);
    bool IsInitialised() const { return _initialised; }
    /// Asks for the player's resources, when the configuration says so.
    void Start(std::string userId);

    void NamedEvent(const std::string& name, EngagementReport::Payload payload);
    void UserUpdate(EngagementReport::Payload attributes);
    void Purchase(const std::string& item, const std::string& currency, int cost, int quantity);
    void IapGooglePlay(const PurchaseEvent& purchase);

private:
    void Send(EngagementReport report);
    void HandleResources(const EngagementResources& resources);
    EngagementListeners MakeListeners();
    void HandleMessageShown(const EngagementMessage& message);
    void HandleMessageAction(const std::string& action);
    void HandleMessageDismissed(const EngagementMessage& message);
    void HandleEmbeddedMessage(const EngagementEmbedded& message);
    void HandleOpenedFromPush(const EngagementPush& push);

    EngagementUser _user;
    SwrveClientConfig _config;
    bool _initialised = false;
};
