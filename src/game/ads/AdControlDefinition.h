#pragma once

#include "game/services/engagement/SwrveBridge.h"

/// The caps on all ads together. With no ad network they cap nothing, and are only kept.
class AdControlDefinition {
public:
    void SetResources(const SwrveBridge::AdControlResources& resources) { Resources = resources; }

    std::optional<SwrveBridge::AdControlResources> Resources;
};
