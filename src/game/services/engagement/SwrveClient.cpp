#include "game/services/engagement/SwrveClient.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(SwrveClient);

void SwrveClient::Init(int appId, std::string apiKey, SwrveClientConfig config) {
    _user.appId = appId;
    _user.apiKey = std::move(apiKey);
    _user.appVersion = config.appVersion;
    _config = std::move(config);
    _initialised = true;
}

void SwrveClient::Start(std::string userId) {
    _user.userId = std::move(userId);
    if (_config.autoDownloadCampaignsAndResources) {
        EngagementService::Current().FetchResources(_user, {this, &SwrveClient::HandleResources});
    }
}

void SwrveClient::HandleResources(const EngagementResources& resources) {
    SwrveBridge::SetResources(resources);
    if (_config.resourcesUpdated) {
        _config.resourcesUpdated();
    }
}

void SwrveClient::NamedEvent(const std::string& name, EngagementReport::Payload payload) {
    Send({EngagementReport::Kind::NamedEvent, name, std::move(payload)});
}

void SwrveClient::UserUpdate(EngagementReport::Payload attributes) {
    Send({EngagementReport::Kind::UserUpdate, "", std::move(attributes)});
}

void SwrveClient::Purchase(const std::string& item, const std::string& currency, int cost, int quantity) {
    Send({EngagementReport::Kind::Purchase,
          item,
          {{"currency", currency}, {"cost", std::to_string(cost)}, {"quantity", std::to_string(quantity)}}});
}

void SwrveClient::IapGooglePlay(const PurchaseEvent& purchase) {
    Send({EngagementReport::Kind::InAppPurchase,
          purchase.productId,
          {{"price", fmt::format("{}", purchase.localizedPrice)},
           {"currency", purchase.currencyCode},
           {"purchaseData", purchase.purchaseData},
           {"signature", purchase.signature}}});
}

void SwrveClient::Send(EngagementReport report) {
    EngagementService::Current().Report(_user, report);
}
