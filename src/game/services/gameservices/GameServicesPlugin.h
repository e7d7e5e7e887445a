#pragma once

#include "engine/core/Event.h"
#include "game/foundation/plugins/BasePlugin.h"

/// Signs in to the platform's game services, for achievements. None are connected, so nobody is ever signed in.
class GameServicesPlugin final : public BasePlugin {
public:
    bool IsSignedIn() const { return false; }
    /// Whether achievements are offered at all, and so the buttons that sign in for them.
    bool AchievementsEnabled() const { return false; }
    /// Signs in, or out when signed in.
    void ToggleLogIn() {}

    /// Whether the player is now signed in.
    Event<bool> LogInStatusChangedEvent;

    void Init() override { NotifyInitComplete(State::Success); }
};
