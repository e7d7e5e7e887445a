#pragma once

#include "engine/core/Callback.h"

#include <string_view>

/// The way to the device's own tracking settings. This platform asks no permission to track, so there is nothing to
/// change there and the prompt never opens; `source` names the screen that asked, for the report that would follow.
class iOSSettingsBindings {
public:
    static void PromptOpen(std::string_view /*source*/, Callback<bool> /*onClose*/ = {}) {}
};
