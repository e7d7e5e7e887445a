#pragma once

#include "engine/core/Statics.h"
#include "game/foundation/plugins/BasePlugin.h"

/// Starts the ad system with the player's saved ad counters. It has no ad network behind it, so no ad can play.
class TASPlugin final : public BasePlugin {
public:
    /// The saved counters, as the player's save hands them over; kept for the ad system.
    static inline UntilReset<std::string> SavedData;

    void Init() override { NotifyInitComplete(State::Success); }
};
