#pragma once

#include "engine/core/Owner.h"
#include "game/services/engagement/SwrveEmbeddedCampaignAdObject.h"
#include "providers/engagement/EngagementMessages.h"

#include <optional>
#include <vector>

/// Hears the engagement service's embedded campaigns. The game knows one kind, the override of ad caps, which waits
/// for the ad system to start when it comes first.
class SwrveEmbeddedCampaignHandler final : public Owner {
public:
    /// Answers whether the game used it, which the service counts as shown to the player.
    bool OnMessage(const EngagementEmbedded& message);

    /// The latest override that was accepted; none before the first.
    const std::optional<SwrveEmbeddedCampaignAdObject>& AdObject() const { return _adObject; }

private:
    void TASInitialized(bool success, const std::vector<std::string>& networks);

    std::optional<SwrveEmbeddedCampaignAdObject> _adObject;
};
