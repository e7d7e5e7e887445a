/*
 * Keeps a list of pending notifications in step with the device while the game moves between front
 * and back. In queue mode a notification with a delivery time waits in the list until focus is
 * lost; otherwise it goes to the device at once. Losing focus sends what is queued and saves the
 * list through the serializer, and coming to the front rebuilds the list from that save. In
 * between, updates take out overdue entries and deliveries take out theirs, each with an event.
 * `Initialize` has to run before the scheduling calls, and without a notification service there is
 * no platform and nothing is scheduled.
 */
#include "game/services/notifications/GameNotificationManager.h"

#include "engine/core/Format.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Schema.h"
#include "game/progression/notifications/LocalNotificationManager.h"
#include "providers/notifications/NotificationService.h"

#include <algorithm>

REGISTER_COMPONENT(Brennock::MobileNotifications::GameNotificationManager);

namespace Brennock::MobileNotifications {

namespace {

// Registered first by `OnCreate`, so new notifications start on it. Its id is saved with each of
// them as the group, so after a change of id, notifications from an older save still name the old
// channel.
const GameNotificationChannel MainChannel{
    .Id = "MainChannel",
    .Name = "Default Game Channel",
    .Description = "Generic notifications",
    .ShowsBadge = true,
    .ShowLights = false,
    .Vibrates = true,
    .HighPriority = false,
    .Style = GameNotificationChannel::NotificationStyle::Popup,
    .Privacy = GameNotificationChannel::PrivacyMode::Public,
};

/// A stable 32-bit hash of a text (FNV-1a).
std::uint32_t HashText(std::string_view text) {
    constexpr std::uint32_t Offset = 2166136261U;
    constexpr std::uint32_t Prime = 16777619U;
    std::uint32_t hash = Offset;
    for (const char character : text) {
        // The cast keeps bytes above 0x7f from being sign-extended where `char` is signed, which
        // would give another hash there. The product wraps at 32 bits, as the algorithm expects.
        hash = (hash ^ static_cast<std::uint8_t>(character)) * Prime;
    }
    return hash;
}

/// "yyMMddHHmmssffffff": the local time to the microsecond.
std::string MicrosecondStamp(DateTime now) {
    constexpr std::int64_t TicksPerMicrosecond = 10;
    // Cuts off the whole seconds, then the last digit: 1,234,567 ticks into a second give 123456
    // microseconds.
    const std::int64_t microseconds = (now.TimeOfDay().Ticks() % TimeSpan::TicksPerSecond) / TicksPerMicrosecond;
    return fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:06}", now.Year() % 100, now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second(), microseconds);
}

// False for a notification without a delivery time, so such an entry never counts as overdue, and
// false at exactly `moment`.
bool IsDueBefore(const PendingNotification& pending, DateTime moment) {
    const std::optional<DateTime> time = pending.Notification->DeliveryTime();
    return time && *time < moment;
}

} // namespace

void GameNotificationManager::Describe(Schema<GameNotificationManager>& schema) {
    schema.Field("mode", &GameNotificationManager::_mode);
    schema.Field("autoBadging", &GameNotificationManager::_autoBadging);
}

void GameNotificationManager::OnCreate() {
    Initialize({MainChannel});
}

void GameNotificationManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (_initialized) {
        throw std::logic_error("GameNotificationManager already initialized");
    }
    // Set before the rest, because `HandleForegrounding` below can reach `ScheduleNotification`,
    // which throws while this is false.
    _initialized = true;
    _pending.clear();
    if (!_serializer) {
        _serializer = std::make_unique<DefaultSerializer>(Folders::Persistent() / DefaultFileName);
    }
    // Where the device offers no notifications, the game goes on without them.
    if (!NotificationService::IsChosen()) {
        return;
    }
    _platform = std::make_unique<DeviceNotificationsPlatform>([this] { return NewId(); });
    // Registered before the saved notifications are read, since those are created on the default
    // channel.
    for (const GameNotificationChannel& channel : channels) {
        _platform->RegisterChannel(channel);
    }
    _platform->NotificationReceived.Subscribe(this, &GameNotificationManager::HandleNotificationReceived);
    HandleForegrounding();
}

void GameNotificationManager::SetSerializer(std::unique_ptr<IPendingNotificationsSerializer> serializer) {
    // `Initialize` already reads the saved list, so a serializer set later would miss that load.
    if (_initialized) {
        throw std::logic_error("GameNotificationManager already initialized");
    }
    _serializer = std::move(serializer);
}

void GameNotificationManager::RequireInitialized() const {
    if (!_initialized) {
        throw std::logic_error("Must call Initialize first");
    }
}

std::shared_ptr<IGameNotification> GameNotificationManager::CreateNotification() {
    RequireInitialized();
    return _platform ? _platform->CreateNotification() : nullptr;
}

std::shared_ptr<PendingNotification>
GameNotificationManager::ScheduleNotification(std::shared_ptr<IGameNotification> notification) {
    RequireInitialized();
    // Takes the null that `CreateNotification` returns without a platform, so callers can pass its
    // result straight on.
    if (!notification || !_platform) {
        return nullptr;
    }
    // A queued notification only gets its id here, so that it can be cancelled before the device
    // knows of it. One without a delivery time is sent at once even in queue mode.
    if (!HasFlag(OperatingMode::Queue) || !notification->DeliveryTime()) {
        _platform->ScheduleNotification(*notification);
    } else if (!notification->Id()) {
        notification->SetId(NewId());
    }
    return _pending.emplace_back(std::make_shared<PendingNotification>(std::move(notification)));
}

int GameNotificationManager::NewId() {
    // `HighestId` is the bit mask here and the last id before the search wraps to 0. Two calls in
    // the same microsecond start from the same hash; the second steps on, so with 41 taken a hash
    // of 41 gives 42.
    int id = static_cast<int>(HashText(MicrosecondStamp(DeviceClock::LocalNow())) & HighestId);
    while (IsIdTaken(id)) {
        id = id == HighestId ? 0 : id + 1;
    }
    return id;
}

// The saved ids count too, because the list is emptied on foregrounding: a new id must not meet
// one that is still to be restored.
bool GameNotificationManager::IsIdTaken(int id) const {
    return _savedIds.contains(id) ||
           std::ranges::any_of(_pending, [id](const auto& pending) { return pending->Notification->Id() == id; });
}

void GameNotificationManager::CancelNotification(int id) {
    RequireInitialized();
    // The device is told whether or not the list has the id, since it may hold a notification that
    // the list no longer does.
    if (_platform) {
        _platform->CancelNotification(id);
    }
    const auto found =
        std::ranges::find_if(_pending, [id](const auto& pending) { return pending->Notification->Id() == id; });
    if (found != _pending.end()) {
        _pending.erase(found);
    }
}

void GameNotificationManager::CancelAllNotifications() {
    RequireInitialized();
    if (_platform) {
        _platform->CancelAllScheduledNotifications();
    }
    _pending.clear();
}

void GameNotificationManager::DismissNotification(int id) {
    RequireInitialized();
    if (_platform) {
        _platform->DismissNotification(id);
    }
}

void GameNotificationManager::DismissAllNotifications() {
    RequireInitialized();
    if (_platform) {
        _platform->DismissAllDisplayedNotifications();
    }
}

// Both handlers use `_platform` without a check of their own, so neither may run without a
// platform.
void GameNotificationManager::OnFocus(bool focused) {
    if (!IsRunning()) {
        return;
    }
    if (focused) {
        HandleForegrounding();
    } else {
        HandleFocusLost();
    }
}

void GameNotificationManager::HandleFocusLost() {
    // Cleared first, so that a delivery from here on is ignored by `HandleNotificationReceived`.
    _inForeground = false;
    // So that the notifications tell the state in which the player leaves.
    LocalNotificationManager::ScheduleNotifications();
    _platform->OnBackground();
    // Comes after the scheduling above, so that what it queued still goes out, and before
    // `ChooseSaved`, which takes only entries marked as scheduled.
    if (HasFlag(OperatingMode::Queue)) {
        SendQueued();
    }
    const std::vector<std::shared_ptr<PendingNotification>> saved = ChooseSaved();
    _savedIds.clear();
    for (const auto& pending : saved) {
        if (const std::optional<int> id = pending->Notification->Id()) {
            _savedIds.insert(*id);
        }
    }
    _serializer->Serialize(saved);
}

void GameNotificationManager::SendQueued() {
    const DateTime soonest = DeviceClock::LocalNow() + MinimumNotificationTime;
    // Unsent entries that are due too soon are dropped without an expiry event; one due exactly at
    // `soonest` stays.
    std::erase_if(_pending, [&](const auto& pending) {
        return !pending->Notification->Scheduled() && IsDueBefore(*pending, soonest);
    });
    // A single entry with a badge number of its own turns automatic numbering off for the whole
    // round.
    const bool autoBadges = _autoBadging && std::ranges::none_of(_pending, [](const auto& pending) {
                                return pending->Notification->BadgeNumber().has_value();
                            });
    if (autoBadges) {
        AutoBadge();
    }
    // Backwards, so after the sort in `AutoBadge` the latest delivery is sent first. This is the
    // platform's `ScheduleNotification`, which adds nothing to `_pending`, so the iterators stay
    // valid.
    for (auto pending = _pending.rbegin(); pending != _pending.rend(); ++pending) {
        if (!(*pending)->Notification->Scheduled()) {
            _platform->ScheduleNotification(*(*pending)->Notification);
        }
    }
    // The numbers were for the device only. Left in place, they would look like the game's own at
    // the next focus loss and stop the numbering.
    if (autoBadges) {
        for (const auto& pending : _pending) {
            if (pending->Notification->DeliveryTime()) {
                pending->Notification->SetBadgeNumber(std::nullopt);
            }
        }
    }
}

void GameNotificationManager::AutoBadge() {
    // Sorts the list itself: soonest first, entries without a time last, equal times in their old
    // order. Entries for 18:00, no time and 09:00 become 09:00 with badge 1, 18:00 with badge 2,
    // then the one without a time, which gets no number.
    std::ranges::stable_sort(_pending, [](const auto& first, const auto& second) {
        const std::optional<DateTime> firstTime = first->Notification->DeliveryTime();
        const std::optional<DateTime> secondTime = second->Notification->DeliveryTime();
        return firstTime && (!secondTime || *firstTime < *secondTime);
    });
    int badge = 1;
    for (const auto& pending : _pending) {
        if (pending->Notification->DeliveryTime() && !pending->Notification->Scheduled()) {
            pending->Notification->SetBadgeNumber(badge++);
        }
    }
}

std::vector<std::shared_ptr<PendingNotification>> GameNotificationManager::ChooseSaved() const {
    const bool clears = HasFlag(OperatingMode::ClearOnForegrounding);
    // What is cleared on return and not rescheduled need not be remembered, so an empty list
    // replaces the old save.
    if (clears && !HasFlag(OperatingMode::RescheduleAfterClearing)) {
        return {};
    }
    std::vector<std::shared_ptr<PendingNotification>> saved;
    for (const auto& pending : _pending) {
        const IGameNotification& notification = *pending->Notification;
        // Where the device is cleared on return, only entries marked `Reschedule` are kept;
        // otherwise every sent entry with a time is, as the device still holds it.
        if (notification.Scheduled() && notification.DeliveryTime() && (!clears || pending->Reschedule)) {
            saved.push_back(pending);
        }
    }
    return saved;
}

void GameNotificationManager::HandleForegrounding() {
    _inForeground = true;
    // The list is rebuilt from the save alone; an entry that `ChooseSaved` left out does not
    // return.
    _pending.clear();
    _platform->OnForeground();
    const std::optional<std::vector<std::shared_ptr<IGameNotification>>> saved = _serializer->Deserialize(*_platform);
    // Filled before anything is restored, so that `NewId` avoids the ids of all saved
    // notifications, not just those already back in the list.
    _savedIds.clear();
    if (saved) {
        for (const auto& notification : *saved) {
            if (const std::optional<int> id = notification->Id()) {
                _savedIds.insert(*id);
            }
        }
    }
    if (HasFlag(OperatingMode::ClearOnForegrounding)) {
        // Has to come before `Restore`, which may send notifications to the device that this call
        // would cancel again.
        _platform->CancelAllScheduledNotifications();
        if (saved && HasFlag(OperatingMode::RescheduleAfterClearing)) {
            Restore(*saved);
        }
    } else if (saved) {
        const DateTime now = DeviceClock::LocalNow();
        for (const auto& notification : *saved) {
            if (notification->DeliveryTime() > now) {
                // Still with the device, so not sent again.
                _pending.push_back(std::make_shared<PendingNotification>(notification));
            }
        }
    }
}

void GameNotificationManager::Restore(const std::vector<std::shared_ptr<IGameNotification>>& saved) {
    const DateTime now = DeviceClock::LocalNow();
    for (const auto& notification : saved) {
        // An empty time compares as less than any value, so entries without one are skipped along
        // with those already past.
        if (notification->DeliveryTime() > now) {
            if (const std::shared_ptr<PendingNotification> pending = ScheduleNotification(notification)) {
                // A new entry does not take the mark over from the save; without it `ChooseSaved`
                // would leave this one out at the next focus loss.
                pending->Reschedule = true;
            }
        }
    }
}

void GameNotificationManager::OnUpdate() {
    if (!IsRunning()) {
        return;
    }
    const DateTime now = DeviceClock::LocalNow();
    // An event handler may shorten the list, so the index is checked again: if the handler for
    // entry 2 of 0 to 2 empties it, 1 and 0 are skipped. Going backwards, an erase does not move
    // the entries still to be visited.
    for (std::size_t index = _pending.size(); index-- > 0;) {
        if (index < _pending.size() && IsDueBefore(*_pending[index], now)) {
            // Holds the entry past its removal. It leaves the list before the event, so a handler
            // no longer finds it there.
            const std::shared_ptr<PendingNotification> expired = _pending[index];
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(index));
            OnLocalNotificationExpired.Raise(expired);
        }
    }
}

void GameNotificationManager::HandleNotificationReceived(const std::shared_ptr<IGameNotification>& delivered) {
    if (!_inForeground) {
        return;
    }
    // Raises the event with the list's own entry, not the delivered copy. An entry that `OnUpdate`
    // has already expired is not found, so it does not raise both events.
    const auto found = std::ranges::find_if(
        _pending, [&](const auto& pending) { return pending->Notification->Id() == delivered->Id(); });
    if (found != _pending.end()) {
        const std::shared_ptr<PendingNotification> pending = std::move(*found);
        _pending.erase(found);
        OnLocalNotificationDelivered.Raise(pending);
    }
}

void GameNotificationManager::OnDestroy() {
    // `_initialized` stays true, so later calls do not throw but take the paths without a
    // platform: scheduling, for one, returns null.
    _platform.reset();
    _inForeground = false;
}

} // namespace Brennock::MobileNotifications
