#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// Starts the engagement service with the player's id. No such service is connected, so no resources, messages or
/// campaigns ever arrive and the game keeps its shipped settings.
class SwrvePlugin final : public BasePlugin {
public:
    void Init() override { NotifyInitComplete(State::Success); }
};
