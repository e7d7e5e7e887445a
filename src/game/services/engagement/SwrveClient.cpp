/*
 * Sits between the game and the engagement service, with one user record and one configuration.
 * Init fills both, and Start completes the record with the player's id and language before it
 * fetches resources and registers the listeners, so Init has to come first. After that, reports
 * leave through Send, which attaches the user record, and deliveries come in through the Handle
 * methods, which pass them to whichever listeners the configuration holds.
 */
#include "game/services/engagement/SwrveClient.h"

#include "engine/scene/Schema.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/services/engagement/SwrveEmbeddedCampaignHandler.h"
#include "game/services/engagement/SwrveIAM.h"
#include "game/services/engagement/SwrvePush.h"

REGISTER_COMPONENT(SwrveClient);

void SwrveClient::Init(int appId, std::string apiKey, SwrveClientConfig config) {
    _user.appId = appId;
    _user.apiKey = std::move(apiKey);
    // The version is copied out before the next line moves the configuration away; in the other
    // order it would be read from a moved-from object.
    _user.appVersion = config.appVersion;
    _config = std::move(config);
    _initialised = true;
}

void SwrveClient::Start(std::string userId) {
    _user.userId = std::move(userId);
    if (const Ref<LocalizationManager> localization = LocalizationManager::Instance()) {
        _user.language = localization->Language();
    }
    // With this option off, HandleResources is not registered here, so resourcesUpdated does not
    // run either.
    if (_config.autoDownloadCampaignsAndResources) {
        EngagementService::Current().FetchResources(_user, {this, &SwrveClient::HandleResources});
    }
    EngagementService::Current().Listen(_user, MakeListeners());
}

EngagementListeners SwrveClient::MakeListeners() {
    return {.messageShown = {this, &SwrveClient::HandleMessageShown},
            .messageAction = {this, &SwrveClient::HandleMessageAction},
            .messageDismissed = {this, &SwrveClient::HandleMessageDismissed},
            .embeddedMessage = {this, &SwrveClient::HandleEmbeddedMessage},
            .openedFromPush = {this, &SwrveClient::HandleOpenedFromPush}};
}

void SwrveClient::HandleMessageShown(const EngagementMessage& message) {
    if (_config.inAppMessageListener) {
        _config.inAppMessageListener->OnShow(message);
        _config.inAppMessageListener->OnShowing(message);
    }
}

void SwrveClient::HandleMessageAction(const std::string& action) {
    if (_config.customButtonListener) {
        _config.customButtonListener->OnAction(action);
    }
}

void SwrveClient::HandleMessageDismissed(const EngagementMessage& message) {
    if (_config.inAppMessageListener) {
        _config.inAppMessageListener->OnDismiss(message);
    }
}

void SwrveClient::HandleEmbeddedMessage(const EngagementEmbedded& message) {
    // The listener's answer decides only whether the line is logged; a refused campaign passes
    // without a trace here.
    if (_config.embeddedMessageListener && _config.embeddedMessageListener->OnMessage(message)) {
        Log::Info("Embedded campaign {} shown", message.name);
    }
}

void SwrveClient::HandleOpenedFromPush(const EngagementPush& push) {
    if (_config.pushNotificationListener) {
        // A push arrives here because it opened the game, so the listener hears of it twice, first
        // as received and then as opened.
        _config.pushNotificationListener->OnNotificationReceived(push.payload);
        _config.pushNotificationListener->OnOpenedFromPushNotification(push.payload);
    }
}

void SwrveClient::HandleResources(const EngagementResources& resources) {
    // The bridge is filled before the callback runs, so the callback can already rely on the new
    // resources.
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
    // Payload values are text, so a cost of 50 and a quantity of 2 travel as "50" and "2".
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
