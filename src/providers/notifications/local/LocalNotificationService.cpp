/*
 * Keeps scheduled notifications in order of delivery and passes each on when the device's clock
 * reaches it. Schedule starts a single watching routine, which takes due ones off the front and
 * gives them to FallDue; the service line may lose, refuse or delay them there. Arrive then hands
 * them to the game's listener or to the desktop, depending on whether the game is in front. The
 * desktop's answer returns to NoteShown, which writes a notification that could not be shown to a
 * file.
 */
#include "providers/notifications/local/LocalNotificationService.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/platform/CappedFile.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"

#include <algorithm>

namespace {

/// One without a delivery time falls due at once.
bool FallsDueBefore(const DeviceNotification& first, const DeviceNotification& second) {
    return first.deliveryTime.value_or(DateTime::MinValue()) < second.deliveryTime.value_or(DateTime::MinValue());
}

} // namespace

LocalNotificationService::LocalNotificationService(std::string busAddress) : _desktop(std::move(busAddress)) {}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known id again replaces the old channel and moves it to the end of the list.
    std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    _channels.push_back(channel);
}

void LocalNotificationService::Schedule(const DeviceNotification& notification) {
    // Keeps an id unique in the schedule, and also stops an earlier one of the same id that is
    // still on its way.
    Cancel(notification.id);
    // The upper bound keeps equal times in the order of scheduling: with 9:00 and 10:00 held,
    // another 9:00 goes in at index 1, behind the first. IsFrontDue relies on this order, as it
    // looks at the front alone.
    _scheduled.insert(std::ranges::upper_bound(_scheduled, notification, FallsDueBefore), notification);
    // The flag allows one watcher at a time. The routine clears it when the schedule runs empty,
    // and the next call starts a new one.
    if (!std::exchange(_isWatching, true)) {
        Routines::Start(*this, CoWatchSchedule());
    }
}

void LocalNotificationService::Cancel(int id) {
    std::erase_if(_scheduled, [id](const DeviceNotification& scheduled) { return scheduled.id == id; });
    // Delayed delivery cannot be called back, but its callback goes on only if it still finds the
    // id here.
    std::erase(_falling, id);
}

void LocalNotificationService::CancelAllScheduled() {
    _scheduled.clear();
    _falling.clear();
}

void LocalNotificationService::Dismiss(int id) {
    const auto shown = std::ranges::find(_displayed, id, [](const Shown& entry) { return entry.notification.id; });
    if (shown != _displayed.end()) {
        // There is no desktop id while the answer is pending or after a failure. In the first case
        // NoteShown finds the entry gone and closes the notification then.
        if (shown->desktopId) {
            _desktop.Close(*shown->desktopId);
        }
        _displayed.erase(shown);
    }
}

void LocalNotificationService::DismissAllDisplayed() {
    while (!_displayed.empty()) {
        // Each call erases one entry with the front's id, so the list shrinks on every pass and
        // the loop ends.
        Dismiss(_displayed.front().notification.id);
    }
}

std::vector<DeviceNotification> LocalNotificationService::Displayed() const {
    std::vector<DeviceNotification> displayed;
    displayed.reserve(_displayed.size());
    for (const Shown& entry : _displayed) {
        displayed.push_back(entry.notification);
    }
    return displayed;
}

Routine LocalNotificationService::CoWatchSchedule() {
    // Never inside the call that scheduled it, even when it is already due.
    co_await NextFrame();
    while (!_scheduled.empty()) {
        // An emptied schedule must also end the wait, or the watcher would stay on after the last
        // notification was cancelled.
        co_await Until([this] { return _scheduled.empty() || IsFrontDue(); });
        while (IsFrontDue()) {
            // A copy, because the erase destroys the element. It leaves the schedule before
            // FallDue runs, so it cannot fall due twice.
            const DeviceNotification due = _scheduled.front();
            _scheduled.erase(_scheduled.begin());
            FallDue(due);
        }
    }
    _isWatching = false;
}

bool LocalNotificationService::IsFrontDue() const {
    return !_scheduled.empty() &&
           _scheduled.front().deliveryTime.value_or(DateTime::MinValue()) <= DeviceClock::LocalNow();
}

void LocalNotificationService::FallDue(const DeviceNotification& notification) {
    const ServiceFault fault = _line.TakeFault({"Deliver"});
    if (fault.silent) {
        Log::Info("Notifications: {} was lost", notification.id);
    } else if (fault.httpStatus != 0) {
        Log::Warning("Notifications: the device turned {} down ({})", notification.id, fault.httpStatus);
    } else {
        // Noted before the delivery is arranged, since the callback takes a missing id for a
        // cancelled notification.
        _falling.push_back(notification.id);
        _line.Deliver(fault.delaySeconds, [this, notification] {
            if (std::erase(_falling, notification.id) > 0) {
                Arrive(notification);
            }
        });
    }
}

void LocalNotificationService::Arrive(const DeviceNotification& notification) {
    // Asked on arrival, not when it fell due, so a delayed notification follows where the game is
    // by then.
    if (_inForeground) {
        _listener(notification);
        return;
    }
    Log::Info("Notifications: showing {} \"{}\"", notification.id, notification.title);
    // Listed before the desktop answers, so that Displayed reports it and Dismiss can reach it in
    // the meantime.
    _displayed.push_back({notification, std::nullopt});
    _desktop.Show(notification,
                  {this, [this, id = notification.id](const DesktopBus::Shown& shown) { NoteShown(id, shown); }});
}

void LocalNotificationService::NoteShown(int id, const DesktopBus::Shown& shown) {
    const auto entry = std::ranges::find(_displayed, id, [](const Shown& held) { return held.notification.id; });
    if (entry == _displayed.end()) {
        // Dismissed before the desktop answered: take it off again.
        if (shown.desktopId) {
            _desktop.Close(*shown.desktopId);
        }
        return;
    }
    entry->desktopId = shown.desktopId;
    if (!shown.desktopId) {
        // The entry stays in the displayed list without a desktop id, so to the game it still
        // counts as shown until dismissed.
        Record(entry->notification, shown.failure);
    }
}

void LocalNotificationService::Record(const DeviceNotification& notification, const std::string& reason) {
    const std::filesystem::path file = Folders::Logs() / RecordFile;
    const std::string line = fmt::format("{} {} [{}] {}: {}\n", DeviceClock::LocalNow().ToIsoString(), notification.id,
                                         notification.channel, notification.title, notification.body);
    // LargestRecord is 1 << 18, which makes 262144 bytes.
    if (!CappedFile::Append(file, line, LargestRecord)) {
        Log::Warning("Notifications: could not write {} to {}", notification.id, file.string());
        return;
    }
    Log::Info("Notifications: {} went to {}, since the desktop shows none: {}", notification.id, file.string(), reason);
}
