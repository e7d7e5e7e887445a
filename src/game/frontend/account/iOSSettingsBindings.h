#pragma once

#include "engine/core/Callback.h"

#include <string_view>

/// The way to the device's own settings, where a player changes whether apps may follow what they do. The prompt is an
/// alert that explains why before it leads there; `source` names the screen that asked, for the reports.
class iOSSettingsBindings {
public:
    static constexpr std::string_view AlertId = "attPop";

    /// Answers true when the player chose to go to the settings, and false when they cancelled.
    static void PromptOpen(std::string_view source, Callback<bool> onClose = {});
    static void OpenSettings();

    /// Whether the player changed the setting on their last visit there.
    static bool RecentlyChangedSettings();
    /// The device keeps the flag itself; nothing is stored here.
    static void SetRecentlyChangedSettings(bool) {}
};
