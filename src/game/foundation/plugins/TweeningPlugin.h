#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// The tweens' place in the start sequence. They are part of the engine and run from its first frame, so it never
/// fails and has nothing to wait for.
class TweeningPlugin final : public BasePlugin {
public:
    void Init() override;
};
