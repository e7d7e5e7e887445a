#pragma once

#include "engine/scene/Component.h"
#include "game/services/engagement/SwrveBridge.h"
#include "providers/engagement/EngagementService.h"
#include "providers/purchasing/PurchaseEvent.h"

/// The game's end of the engagement service: it is set up once, then started for a player, and from then on keeps the
/// resources that the service delivers and passes the player's reports on.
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

    EngagementUser _user;
    SwrveClientConfig _config;
    bool _initialised = false;
};
