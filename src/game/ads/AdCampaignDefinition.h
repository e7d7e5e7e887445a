#pragma once

#include "providers/backend/BackEndRecords.h"

#include <string>

/// One ad campaign, as the back end's catalogue defines it. No network plays ads, so nothing reads more than its id.
class AdCampaignDefinition {
public:
    explicit AdCampaignDefinition(const CatalogItem& item) : Id(item.ItemId), Name(item.DisplayName) {}

    std::string Id;
    std::string Name;
};
