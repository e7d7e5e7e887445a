/*
 * Builds the listeners and the client, starts the client for the player, and then translates
 * analytics calls into client reports. OnInit returns before the start is complete:
 * WaitForResources checks once a frame and announces the result. User properties that come before
 * the client is ready are queued and sent together, whereas events and purchases from that time
 * are dropped.
 */
#include "game/services/engagement/SwrvePlugin.h"

#include "engine/core/Waits.h"
#include "engine/scene/Object.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/services/engagement/SwrveEmbeddedCampaignHandler.h"
#include "game/services/engagement/SwrveIAM.h"
#include "game/services/engagement/SwrvePush.h"
#include "providers/settings/Settings.h"

REGISTER_COMPONENT(SwrvePlugin);

namespace {

EngagementReport::Payload ToPayload(const AnalyticParameters& parameters) {
    EngagementReport::Payload payload;
    for (const auto& [name, value] : parameters.Entries()) {
        payload.emplace_back(name, value.ToText());
    }
    return payload;
}

} // namespace

void SwrvePlugin::Describe(Schema<SwrvePlugin>& schema) {
    schema.Inherit<AnalyticPlugin>();
    schema.Required("swrveComponentPrefab", &SwrvePlugin::_swrveComponentPrefab);
}

void SwrvePlugin::OnInit() {
    SwrveClientConfig config;
    config.appVersion = ConfigPlugin::Current() ? ConfigPlugin::Current()->VersionString() : "";
    config.pushNotificationPermissionEvents = {"IAP.INIT"};
    // One object serves as both message listener and button listener.
    const auto messages = std::make_shared<SwrveIAM>();
    config.inAppMessageListener = messages;
    config.customButtonListener = messages;
    config.embeddedMessageListener = std::make_shared<SwrveEmbeddedCampaignHandler>();
    config.pushNotificationListener = std::make_shared<SwrvePush>();

    _client = _swrveComponentPrefab.Instantiate<SwrveClient>(GetObject());
    // The bridge has to see the configuration here, before it is moved into the client below.
    SwrveBridge::PreSwrveInit(config);
    const Settings& settings = Settings::Current();
    _client->Init(settings.engagementAppId, settings.engagementApiKey, std::move(config));
    SwrveBridge::PostSwrveInit();
    // The profile must exist by now, as its id is read without a check.
    _client->Start(PlayerData::Profile::Instance()->PFID());

    if (!_queuedUserProperties.empty()) {
        StartRoutine(SendQueuedUserProperties());
    }
    StartRoutine(WaitForResources());
}

Routine SwrvePlugin::WaitForResources() {
    const Time::Ticks start = Time::NowTicks();
    while (true) {
        // Tested before the time limit, so resources that arrive in the last frame still count as
        // received.
        if (*SwrveBridge::HaveResourcesBeenReceived) {
            Log::Info("SwrvePlugin: Resources received!");
            break;
        }
        if (Time::Since(start) > Time::ToTicks(ResourcesTimeoutSeconds)) {
            Log::Info("SwrvePlugin: Resources timed out...");
            break;
        }
        co_await NextFrame();
    }
    // A timeout also reports success, so a slow service does not hold the game's start up as a
    // failure.
    NotifyInitComplete(State::Success);
}

Routine SwrvePlugin::SendQueuedUserProperties() {
    co_await Until([this] { return IsClientReady(); });
    // The whole queue goes out as one update, and is cleared only after it was sent.
    _client->UserUpdate({_queuedUserProperties.begin(), _queuedUserProperties.end()});
    _queuedUserProperties.clear();
}

void SwrvePlugin::ReportEvent(const std::string& name, const AnalyticParameters& parameters) {
    if (IsClientReady()) {
        _client->NamedEvent(name, ToPayload(parameters));
    }
}

void SwrvePlugin::ReportUserProperty(const AnalyticParameters& properties) {
    if (IsClientReady()) {
        _client->UserUpdate(ToPayload(properties));
        return;
    }
    // The queue is keyed by name, so a later value replaces an earlier one: "level" set to 3 and
    // then 4 is sent once, as 4.
    for (auto& [name, text] : ToPayload(properties)) {
        _queuedUserProperties[name] = std::move(text);
    }
}

void SwrvePlugin::ReportIAP(const PurchaseEvent& purchase, bool isSandbox) {
    if (!IsClientReady()) {
        return;
    }
    // A sandbox purchase becomes a plain event with the product id, which keeps it out of the
    // in-app purchase reports.
    if (isSandbox) {
        ReportEvent("SANDBOX.IAP", {{"item", purchase.productId}});
        return;
    }
    _client->IapGooglePlay(purchase);
}

void SwrvePlugin::ReportPurchase(const std::string& itemId, const std::string& currency, int cost, int quantity) {
    if (IsClientReady()) {
        _client->Purchase(itemId, currency, cost, quantity);
    }
}
