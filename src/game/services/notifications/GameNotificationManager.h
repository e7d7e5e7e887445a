#pragma once

#include "game/foundation/Singleton.h"
#include "game/services/notifications/DefaultSerializer.h"
#include "game/services/notifications/DeviceNotificationsPlatform.h"

#include <set>

namespace Brennock::MobileNotifications {

/// How the manager hands notifications to the device.
enum class OperatingMode {
    NoQueue = 0,
    /// Those with a delivery time wait in the pending list until the game loses focus.
    Queue = 1,
    /// What the device still holds when the game comes back to the front is cancelled.
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    /// The cancelled ones that were saved are scheduled again.
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};

/// The game's one way to the device's local notifications. Features make a notification here, fill it in and hand it
/// back; the manager keeps those of the present stay in the front, sends them to the device as its mode says, and
/// remembers from one stay to the next, in "notifications.bin", which ones were scheduled.
class GameNotificationManager final : public Singleton<GameNotificationManager> {
public:
    static constexpr std::string_view DefaultFileName = "notifications.bin";
    /// One due sooner than this when the game loses focus would arrive before the player has gone.
    static constexpr TimeSpan MinimumNotificationTime = TimeSpan::FromTicks(2 * TimeSpan::TicksPerSecond);
    static constexpr int HighestId = 0x7fffffff;

    static void Describe(Schema<GameNotificationManager>& schema);

    /// Throws `std::logic_error` when called again.
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    /// None without a platform. Each of these throws `std::logic_error` before `Initialize`.
    std::shared_ptr<IGameNotification> CreateNotification();
    /// None for no notification or no platform.
    std::shared_ptr<PendingNotification> ScheduleNotification(std::shared_ptr<IGameNotification> notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();

    OperatingMode Mode() const { return _mode; }
    bool AutoBadging() const { return _autoBadging; }
    bool Initialized() const { return _initialized; }
    DeviceNotificationsPlatform* Platform() const { return _platform.get(); }
    const std::vector<std::shared_ptr<PendingNotification>>& PendingNotifications() const { return _pending; }
    IPendingNotificationsSerializer* Serializer() const { return _serializer.get(); }
    /// Only before `Initialize`, which otherwise keeps the file in the persistent data folder.
    void SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer);

    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

    Event<const std::shared_ptr<PendingNotification>&> OnLocalNotificationDelivered;
    Event<const std::shared_ptr<PendingNotification>&> OnLocalNotificationExpired;

private:
    bool HasFlag(OperatingMode flag) const { return (static_cast<int>(_mode) & static_cast<int>(flag)) != 0; }
    void RequireInitialized() const;
    bool IsRunning() const { return _platform && _initialized; }
    /// Unique among the pending and the saved notifications, and never negative.
    int NewId();
    bool IsIdTaken(int id) const;

    void HandleFocusLost();
    void SendQueued();
    void AutoBadge();
    std::vector<std::shared_ptr<PendingNotification>> ChooseSaved() const;
    void HandleForegrounding();
    void Restore(const std::vector<std::shared_ptr<IGameNotification>>& saved);
    void HandleNotificationReceived(const std::shared_ptr<IGameNotification>& delivered);

    OperatingMode _mode = OperatingMode::QueueClearAndReschedule;
    bool _autoBadging = true;

    std::unique_ptr<DeviceNotificationsPlatform> _platform;
    std::vector<std::shared_ptr<PendingNotification>> _pending;
    std::unique_ptr<IPendingNotificationsSerializer> _serializer;
    /// The ids in the file, as last read or written.
    std::set<int> _savedIds;
    bool _initialized = false;
    bool _inForeground = true;
};

} // namespace Brennock::MobileNotifications
