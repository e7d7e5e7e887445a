#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "providers/engagement/EngagementMessages.h"

#include <optional>
#include <vector>

class EventSystem;

/// Hears the engagement service's in-app messages: while one covers the game, the game's input is off, and the
/// message's own buttons pass their actions on.
class SwrveIAM final : public Owner {
public:
    void OnShow(const EngagementMessage& message);
    void OnShowing(const EngagementMessage& /*message*/) {}
    /// The input comes back, unless a bonus offer's next page is still to come.
    void OnDismiss(const EngagementMessage& message);
    void OnAction(const std::string& customAction);

    /// Every event system of the loaded scenes, for when an offer ends without its next page.
    static void EnableAllEventSystems();

private:
    std::optional<std::vector<Ref<EventSystem>>> _eventSystems;
};
