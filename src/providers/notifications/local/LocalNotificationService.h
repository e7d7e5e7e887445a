#pragma once

#include "providers/ServiceLine.h"
#include "providers/notifications/NotificationService.h"
#include "providers/notifications/local/DesktopBus.h"

#include <cstdint>
#include <filesystem>

/// The device's notifications on this machine. It keeps the schedule itself, and hands a notification that falls due
/// while the game is away from the front to the desktop's notification service; where the desktop has none, it
/// writes it as a line of `RecordFile` in the state folder instead, a file kept to `LargestRecord` bytes as a
/// `CappedFile`. Nothing is delivered once the game has quit.
class LocalNotificationService final : public NotificationService, public Owner {
public:
    static constexpr std::string_view RecordFile = "notifications.txt";
    static constexpr std::uintmax_t LargestRecord = std::uintmax_t{1} << 18;

    /// Shows notifications over the message bus at this address; empty for none.
    explicit LocalNotificationService(std::string busAddress);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;
    void Dismiss(int id) override;
    void DismissAllDisplayed() override;
    void SetInForeground(bool inForeground) override { _inForeground = inForeground; }
    void ListenForDeliveries(Callback<const DeviceNotification&> listener) override { _listener = std::move(listener); }

    const std::vector<NotificationChannel>& Channels() const override { return _channels; }
    std::vector<DeviceNotification> Scheduled() const override { return _scheduled; }
    std::vector<DeviceNotification> Displayed() const override;

    /// The call that it can disturb is "Deliver": a notification falling due is lost, refused or late.
    ServiceLine& Line() { return _line; }

private:
    struct Shown {
        DeviceNotification notification;
        std::optional<std::uint32_t> desktopId;
    };

    Routine CoWatchSchedule();
    bool IsFrontDue() const;
    void FallDue(const DeviceNotification& notification);
    void Arrive(const DeviceNotification& notification);
    void NoteShown(int id, const DesktopBus::Shown& shown);
    static void Record(const DeviceNotification& notification, const std::string& reason);

    std::vector<NotificationChannel> _channels;
    std::vector<DeviceNotification> _scheduled;
    /// Due, and on the way to the desktop or the game; a cancel still stops them.
    std::vector<int> _falling;
    std::vector<Shown> _displayed;
    bool _inForeground = true;
    bool _isWatching = false;
    Callback<const DeviceNotification&> _listener;
    ServiceLine _line;
    DesktopBus _desktop;
};
