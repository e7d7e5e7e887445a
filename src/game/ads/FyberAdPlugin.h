#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// Starts the offer wall for the player. None is connected, so there is no wall to show and nothing is ever earned.
class FyberAdPlugin final : public BasePlugin {
public:
    bool IsOfferWallAvailable() const { return false; }

    void Init() override { NotifyInitComplete(State::Success); }
};
