#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Statics.h"
#include "providers/engagement/EngagementResources.h"

#include <functional>
#include <memory>

class AdCampaignDefinition;
class SwrveEmbeddedCampaignHandler;
class SwrveIAM;
class SwrvePush;

/// How the engagement client is set up before it starts.
struct SwrveClientConfig {
    std::string appVersion;
    bool autoDownloadCampaignsAndResources = true;
    bool pushNotificationsEnabled = true;
    /// The push-permission request comes with these events.
    std::vector<std::string> pushNotificationPermissionEvents;
    bool abTestDetailsEnabled = true;
    std::string androidPushProvider = "firebase";
    std::string appStore = "google";
    std::shared_ptr<SwrveIAM> inAppMessageListener;
    std::shared_ptr<SwrveIAM> customButtonListener;
    std::shared_ptr<SwrveEmbeddedCampaignHandler> embeddedMessageListener;
    std::shared_ptr<SwrvePush> pushNotificationListener;
    /// Called on the main thread whenever new resources have arrived.
    std::function<void()> resourcesUpdated;
};

/// Stands between the engagement service's resources and the game: it notices their arrival, feeds the ad system's
/// records from them, and hands them all to the configuration.
class SwrveBridge {
public:
    /// A campaign's settings from the resource named after it, "ADC002Control" for "ADC002". A negative number, an
    /// empty group or a missing table is a setting that is not given.
    struct CampaignResources {
        explicit CampaignResources(const EngagementResource& resource);

        int sessionFrequency = -1;
        int dailyFrequency = -1;
        float timeBetween = -1;
        float timeBefore = -1;
        float timeBetweenAny = -1;
        int disableForPayingUsers = -1;
        int disableForNonpayingUsers = -1;
        std::string groupId;
        float groupWeight = -1;
        float groupTime = -1;
        std::optional<std::map<std::string, float>> rewards;
        std::optional<std::map<std::string, int>> events;
    };

    /// The caps on all ads, from the resource "adControl"; -1 where none is given.
    struct AdControlResources {
        explicit AdControlResources(const EngagementResource& resource);

        int maxRewardedVideoSessionFrequency = -1;
        int maxRewardedVideoDailyFrequency = -1;
        int maxStaticInterstitialsSessionFrequency = -1;
        int maxStaticInterstitialsDailyFrequency = -1;
    };

    static void PreSwrveInit(SwrveClientConfig& config);
    static void PostSwrveInit();
    /// Every delivery of resources comes here.
    static void ResourcesUpdatedCallback();
    /// Feeds the ad system; when the service itself calls, then the configuration too.
    static void CheckResources(bool calledFromSwrve);
    static void SetAdCampaign(AdCampaignDefinition& campaign, const std::string& resourceId);

    /// What the service delivered last; empty before that.
    static const EngagementResources& Resources() { return *_resources; }
    /// For the client, as the service delivers.
    static void SetResources(EngagementResources resources) { *_resources = std::move(resources); }

    /// Stores the attribute in `value`, unless it is missing, malformed or equal to `ignoreValue`.
    template <class T>
    static void FetchValue(const EngagementResource& resource, std::string_view key,
                           std::type_identity_t<T> ignoreValue, T& value) {
        if (T read = resource.GetAttribute(key, ignoreValue); read != ignoreValue) {
            value = std::move(read);
        }
    }

    /// The attribute read as JSON; none when it is missing, empty, "null" or malformed.
    template <class T>
    static std::optional<T> DeserializeObject(const EngagementResource& resource, std::string_view key) {
        try {
            return Json::Parse<T>(resource.GetText(key));
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    /// Set once the service has reported resources after its start. Neither this nor the client's start is undone by
    /// a reset, as the service's library lives as long as the process.
    static inline UntilQuit<bool> HaveResourcesBeenReceived{false};

private:
    static inline UntilQuit<bool> _swrveHasBeenInitted{false};
    static inline UntilQuit<EngagementResources> _resources;
};
