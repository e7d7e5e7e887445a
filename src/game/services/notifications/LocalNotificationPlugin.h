#pragma once

#include "game/foundation/plugins/BasePlugin.h"

/// Sets up the device's notification channel. The device offers no notifications, so none is ever scheduled.
class LocalNotificationPlugin final : public BasePlugin {
public:
    void Init() override { NotifyInitComplete(State::Success); }
};
