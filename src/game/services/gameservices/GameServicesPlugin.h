#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// Signs in to the platform's game services, for achievements. None are connected, so nobody is ever signed in.
class GameServicesPlugin final : public BasePlugin {
public:
    bool IsSignedIn() const { return false; }

    void Init() override { NotifyInitComplete(State::Success); }
};
