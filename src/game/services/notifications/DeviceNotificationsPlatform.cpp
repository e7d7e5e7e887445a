/*
 * Stands between the notification manager and the current `NotificationService`, wrapping the
 * service's `DeviceNotification` values as `IGameNotification` objects. An outgoing notification
 * starts with the default channel and the icons, and gets an id, if it has none, and the scheduled
 * mark when it is sent. An incoming one is wrapped anew and raised as an event. Channels have to
 * be registered before notifications are created, because the first channel is the one that new
 * notifications start on.
 */
#include "game/services/notifications/DeviceNotificationsPlatform.h"

#include "providers/notifications/NotificationService.h"

namespace Brennock::MobileNotifications {

namespace {

/// The device keeps no subtitle, and stores an absent badge number as `DeviceNotification::NoBadge`.
class PlatformGameNotification final : public IGameNotification {
public:
    // An id inside `held` is not taken over: `Id()` stays empty until `SetId` is called, which is
    // why `Receive` calls it.
    explicit PlatformGameNotification(DeviceNotification held) : _held(std::move(held)) {}

    std::optional<int> Id() const override { return _id; }
    void SetId(std::optional<int> id) override { _id = id; }
    const std::string& Title() const override { return _held.title; }
    void SetTitle(std::string title) override { _held.title = std::move(title); }
    const std::string& Body() const override { return _held.body; }
    void SetBody(std::string body) override { _held.body = std::move(body); }
    std::optional<std::string> Subtitle() const override { return std::nullopt; }
    void SetSubtitle(std::optional<std::string> /*subtitle*/) override {}
    const std::string& Group() const override { return _held.channel; }
    void SetGroup(std::string group) override { _held.channel = std::move(group); }
    std::optional<int> BadgeNumber() const override {
        return _held.badge == DeviceNotification::NoBadge ? std::nullopt : std::optional(_held.badge);
    }
    void SetBadgeNumber(std::optional<int> badge) override {
        _held.badge = badge.value_or(DeviceNotification::NoBadge);
    }
    std::optional<DateTime> DeliveryTime() const override { return _held.deliveryTime; }
    void SetDeliveryTime(std::optional<DateTime> time) override { _held.deliveryTime = time; }
    bool Scheduled() const override { return _scheduled; }
    const std::string& SmallIcon() const override { return _held.smallIcon; }
    void SetSmallIcon(std::string icon) override { _held.smallIcon = std::move(icon); }
    const std::string& LargeIcon() const override { return _held.largeIcon; }
    void SetLargeIcon(std::string icon) override { _held.largeIcon = std::move(icon); }

    /// As the device takes it, once it has an id.
    DeviceNotification ForDevice() const {
        // Works on a copy, so the id goes into what the device gets while `_id` stays the one
        // place where the notification keeps it.
        DeviceNotification notification = _held;
        notification.id = _id.value_or(0);
        return notification;
    }
    void MarkScheduled() { _scheduled = true; }

private:
    DeviceNotification _held;
    std::optional<int> _id;
    bool _scheduled = false;
};

} // namespace

DeviceNotificationsPlatform::DeviceNotificationsPlatform(IdChooser chooseId) : _chooseId(std::move(chooseId)) {
    // Listening starts with construction, before a channel is registered.
    NotificationService::Current().ListenForDeliveries({this, &DeviceNotificationsPlatform::Receive});
}

// The default channel is copied in at creation. A notification made before the first
// `RegisterChannel` has an empty group, and a later registration does not change it.
std::shared_ptr<IGameNotification> DeviceNotificationsPlatform::CreateNotification() const {
    return std::make_shared<PlatformGameNotification>(DeviceNotification{.channel = _defaultChannel,
                                                                         .smallIcon = std::string(SmallIconName),
                                                                         .largeIcon = std::string(LargeIconName),
                                                                         .badge = 0});
}

void DeviceNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
    // Accepts only notifications made in this file, by `CreateNotification` or `Receive`; another
    // implementation of the interface makes the cast throw `std::bad_cast`.
    auto& ours = dynamic_cast<PlatformGameNotification&>(notification);
    // The id is set on the caller's object, so that the notification can later be found and
    // cancelled by it. An id already there is kept, so a restored notification goes out under its
    // old one.
    if (!ours.Id()) {
        ours.SetId(_chooseId());
    }
    NotificationService::Current().Schedule(ours.ForDevice());
    // Marked after the service has taken it: if `Schedule` throws, the notification still counts
    // as unsent.
    ours.MarkScheduled();
}

void DeviceNotificationsPlatform::CancelNotification(int id) {
    NotificationService::Current().Cancel(id);
}

void DeviceNotificationsPlatform::CancelAllScheduledNotifications() {
    NotificationService::Current().CancelAllScheduled();
}

void DeviceNotificationsPlatform::DismissNotification(int id) {
    NotificationService::Current().Dismiss(id);
}

void DeviceNotificationsPlatform::DismissAllDisplayedNotifications() {
    NotificationService::Current().DismissAllDisplayed();
}

void DeviceNotificationsPlatform::OnForeground() {
    NotificationService::Current().SetInForeground(true);
}

void DeviceNotificationsPlatform::OnBackground() {
    NotificationService::Current().SetInForeground(false);
}

void DeviceNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    using Importance = NotificationChannel::Importance;
    using Visibility = NotificationChannel::Visibility;
    // The two enums are converted by number, not by name, so their values have to agree with the
    // service's: `Popup` arrives as 4, `Secret` as -1.
    NotificationService::Current().RegisterChannel({
        .id = channel.Id,
        .name = channel.Name,
        .description = channel.Description,
        .importance = static_cast<Importance>(channel.Style),
        .bypassesDoNotDisturb = channel.HighPriority,
        .showsBadge = channel.ShowsBadge,
        .showsLights = channel.ShowLights,
        .vibrates = channel.Vibrates,
        .visibility = static_cast<Visibility>(channel.Privacy),
        .vibrationPattern = channel.VibrationPattern,
    });
    // Later channels leave the default alone. A channel with an empty id leaves the place open for
    // the next one.
    if (_defaultChannel.empty()) {
        _defaultChannel = channel.Id;
    }
}

void DeviceNotificationsPlatform::Receive(const DeviceNotification& delivered) {
    // This is a new object, not the one that was scheduled, so a listener has to match it by id
    // and not by pointer.
    auto notification = std::make_shared<PlatformGameNotification>(delivered);
    notification->SetId(delivered.id);
    notification->MarkScheduled();
    NotificationReceived.Raise(notification);
}

} // namespace Brennock::MobileNotifications
