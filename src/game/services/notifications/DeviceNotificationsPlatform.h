#pragma once

#include "engine/core/Event.h"
#include "game/services/notifications/GameNotificationChannel.h"
#include "game/services/notifications/IGameNotification.h"

#include <functional>
#include <memory>

struct DeviceNotification;

namespace Brennock::MobileNotifications {

/// The notification manager's way to the device's notifications, through the notification service that the
/// application chose. A notification goes out on its channel, which is its group.
class DeviceNotificationsPlatform final : public Owner {
public:
    using IdChooser = std::function<int()>;

    static constexpr std::string_view SmallIconName = "noti_small";
    static constexpr std::string_view LargeIconName = "noti_large";

    /// `chooseId` gives the id of a notification that is scheduled without one.
    explicit DeviceNotificationsPlatform(IdChooser chooseId);

    /// On the default channel, with the app's icons and the badge number 0.
    std::shared_ptr<IGameNotification> CreateNotification() const;
    /// Marks it scheduled; one without an id is given one first.
    void ScheduleNotification(IGameNotification& notification);
    void CancelNotification(int id);
    void CancelAllScheduledNotifications();
    void DismissNotification(int id);
    void DismissAllDisplayedNotifications();
    void OnForeground();
    void OnBackground();
    /// The first one registered becomes the default channel.
    void RegisterChannel(const GameNotificationChannel& channel);
    const std::string& DefaultChannel() const { return _defaultChannel; }

    /// A notification that the device delivered while the game was in front.
    Event<const std::shared_ptr<IGameNotification>&> NotificationReceived;

private:
    void Receive(const DeviceNotification& delivered);

    IdChooser _chooseId;
    std::string _defaultChannel;
};

} // namespace Brennock::MobileNotifications
