#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace Brennock::MobileNotifications {

/// A local notification as a feature fills it in. The platform layer makes them and decides which of the fields its
/// device keeps.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual std::optional<std::string> Subtitle() const = 0;
    virtual void SetSubtitle(std::optional<std::string> subtitle) = 0;
    /// The channel that it goes out on.
    virtual const std::string& Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badge) = 0;
    /// On the device's local clock; none for at once.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void SetDeliveryTime(std::optional<DateTime> time) = 0;
    /// Set once it has been handed to the device.
    virtual bool Scheduled() const = 0;
    /// Names of the app's icons.
    virtual const std::string& SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual const std::string& LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
};

} // namespace Brennock::MobileNotifications
