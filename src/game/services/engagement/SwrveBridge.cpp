/*
 * Passes the engagement service's resources on to the ad system and the game's configuration.
 * PreSwrveInit has to run before the client takes its settings, since it hooks the delivery
 * callback in them; PostSwrveInit follows the start and sets the flag that lets later deliveries
 * count as received. Both paths end in CheckResources, which reads the shared resources afresh.
 */
#include "game/services/engagement/SwrveBridge.h"

#include "game/ads/TavikAdSystem.h"
#include "game/data/config/ConfigPlugin.h"

// The ignored value equals each field's default, so a missing attribute leaves the field alone. A
// 0 differs from -1 and is stored as a real setting.
SwrveBridge::CampaignResources::CampaignResources(const EngagementResource& resource) {
    FetchValue(resource, "sessionFrequency", -1, sessionFrequency);
    FetchValue(resource, "dailyFrequency", -1, dailyFrequency);
    FetchValue(resource, "timeBetween", -1.0f, timeBetween);
    FetchValue(resource, "timeBetweenAny", -1.0f, timeBetweenAny);
    FetchValue(resource, "timeBefore", -1.0f, timeBefore);
    FetchValue(resource, "disableForNonpayingUsers", -1, disableForNonpayingUsers);
    FetchValue(resource, "disableForPayingUsers", -1, disableForPayingUsers);
    FetchValue(resource, "groupId", std::string(), groupId);
    FetchValue(resource, "groupWeight", -1.0f, groupWeight);
    FetchValue(resource, "groupTime", -1.0f, groupTime);
    rewards = DeserializeObject<std::map<std::string, float>>(resource, "reward");
    events = DeserializeObject<std::map<std::string, int>>(resource, "events");
}

SwrveBridge::AdControlResources::AdControlResources(const EngagementResource& resource) {
    FetchValue(resource, "maxRewardedVideoSessionFrequency", -1, maxRewardedVideoSessionFrequency);
    FetchValue(resource, "maxRewardedVideoDailyFrequency", -1, maxRewardedVideoDailyFrequency);
    FetchValue(resource, "maxStaticInterstitialsSessionFrequency", -1, maxStaticInterstitialsSessionFrequency);
    FetchValue(resource, "maxStaticInterstitialsDailyFrequency", -1, maxStaticInterstitialsDailyFrequency);
}

void SwrveBridge::PreSwrveInit(SwrveClientConfig& config) {
    // The earlier callback is moved into the lambda before the member is overwritten, and it still
    // runs first.
    config.resourcesUpdated = [earlier = std::move(config.resourcesUpdated)] {
        if (earlier) {
            earlier();
        }
        ResourcesUpdatedCallback();
    };
}

void SwrveBridge::PostSwrveInit() {
    *_swrveHasBeenInitted = true;
    CheckResources(false);
}

void SwrveBridge::ResourcesUpdatedCallback() {
    // A delivery before the start is applied all the same, but does not count as received.
    if (*_swrveHasBeenInitted) {
        *HaveResourcesBeenReceived = true;
    }
    CheckResources(true);
}

void SwrveBridge::CheckResources(bool calledFromSwrve) {
    for (AdCampaignDefinition& campaign : TavikAdSystem::Campaigns()) {
        SetAdCampaign(campaign, campaign.Id + "Control");
    }
    const EngagementResources& resources = Resources();
    if (const EngagementResource* adControl = resources.GetResource("adControl")) {
        Log::Info("Has resource: adControl");
        TavikAdSystem::AdControl().SetResources(AdControlResources(*adControl));
    }
    // The check made at the start ends here; only a delivery reaches the configuration.
    if (!calledFromSwrve) {
        return;
    }
    for (const ABTestDetails& test : resources.abTests) {
        Log::Info("AB DETAIL - Id: {}\tName: {}\tCaseIndex: {}", test.id, test.name, test.caseIndex);
    }
    if (GameConfig::Config* config = ConfigPlugin::Current()) {
        config->ApplySwrveResources(resources);
    }
}

void SwrveBridge::SetAdCampaign(AdCampaignDefinition& campaign, const std::string& resourceId) {
    const EngagementResource* resource = Resources().GetResource(resourceId);
    // Without a resource the campaign keeps the settings it has.
    if (!resource) {
        return;
    }
    Log::Info("Has resource: {}", resourceId);
    campaign.SetResources(CampaignResources(*resource));
    // Follows SetResources, so the embedded campaigns are applied after the new settings are in.
    TavikAdSystem::ApplySwrveEmbeddedCampaigns(campaign.Id);
}
