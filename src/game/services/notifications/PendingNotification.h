#pragma once

#include "game/services/notifications/IGameNotification.h"

#include <memory>
#include <stdexcept>

namespace Brennock::MobileNotifications {

/// A notification of the game's present stay in the front, as the notification manager keeps it.
class PendingNotification {
public:
    /// Throws `std::invalid_argument` without a notification.
    explicit PendingNotification(std::shared_ptr<IGameNotification> notification)
        : Notification(std::move(notification)) {
        if (!Notification) {
            throw std::invalid_argument("notification");
        }
    }

    std::shared_ptr<IGameNotification> Notification;
    /// Scheduled again, from the saved list, each time the game comes back to the front.
    bool Reschedule = false;
};

} // namespace Brennock::MobileNotifications
