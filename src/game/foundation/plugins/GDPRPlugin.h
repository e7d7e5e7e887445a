#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// Holds up the start until the player has consented to the use of their data.
class GDPRPlugin final : public BasePlugin {
public:
    void Init() override { StartRoutine(DoInit()); }

private:
    Routine DoInit();
};
