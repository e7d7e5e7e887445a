#pragma once

#include "game/services/engagement/SwrveBridge.h"
#include "providers/backend/BackEndRecords.h"

#include <string>

/// One ad campaign, as the back end's catalogue defines it. No network plays ads, so nothing reads more than its id
/// and the settings that the engagement service gives it.
class AdCampaignDefinition {
public:
    explicit AdCampaignDefinition(const CatalogItem& item) : Id(item.ItemId), Name(item.DisplayName) {}

    void SetResources(const SwrveBridge::CampaignResources& resources) { Resources = resources; }

    std::string Id;
    std::string Name;
    std::optional<SwrveBridge::CampaignResources> Resources;
    /// Caps as the engagement service overrides them; -1 is a cap too, with the ad system's meaning.
    int MaxPerHour = 0;
    int MaxPerDay = 0;
    int MaxPerSession = 0;
    bool DisableForPayingUsers = false;
    bool DisableForNonpayingUsers = false;
};
