#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brennock::MobileNotifications {

/// One of the game's kinds of notification, as the device's settings show it to the player.
struct GameNotificationChannel {
    enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;
};

} // namespace Brennock::MobileNotifications
