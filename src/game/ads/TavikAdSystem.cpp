/*
 * Finds campaigns and networks in the shared static lists, and records how the ad system started.
 * Cap overrides are applied when they arrive and kept, so that they can be applied again to a
 * single campaign.
 */
#include "game/ads/TavikAdSystem.h"

#include "game/ads/TavikAdEvents.h"

// The pointer leads into the campaign vector, so adding or removing campaigns may invalidate it.
AdCampaignDefinition* TavikAdSystem::FindCampaign(std::string_view campaignId) {
    const auto found = std::ranges::find(*_campaigns, campaignId, &AdCampaignDefinition::Id);
    return found == _campaigns->end() ? nullptr : &*found;
}

void TavikAdSystem::Start(bool success, std::vector<AdNetworkDefinition> networks) {
    *_initialized = success;
    *_networks = std::move(networks);
    std::vector<std::string> names;
    for (const AdNetworkDefinition& network : *_networks) {
        names.push_back(network.name);
    }
    // Raised last, so that listeners already find the new state and networks.
    TavikAdEvents::Initialized.Raise(success, names);
}

AdNetworkDefinition* TavikAdSystem::FirstActiveNetwork() {
    const auto found = std::ranges::find(*_networks, true, &AdNetworkDefinition::active);
    return found == _networks->end() ? nullptr : &*found;
}

void TavikAdSystem::SetSwrveEmbeddedCampaign(const SwrveEmbeddedCampaignAdObject& adObject) {
    *_embeddedCampaign = adObject;
    for (const SwrveEmbeddedCampaignAdObject::AdDef& definition : adObject.definitions) {
        definition.Apply();
    }
}

void TavikAdSystem::ApplySwrveEmbeddedCampaigns(std::string_view campaignId) {
    if (!*_embeddedCampaign) {
        return;
    }
    for (const SwrveEmbeddedCampaignAdObject::AdDef& definition : (*_embeddedCampaign)->definitions) {
        // There is no early exit: several definitions with this id are applied in their order.
        if (definition.id == campaignId) {
            definition.Apply();
        }
    }
}
