/*
 * Keeps a list of definitions and a list of scheduled records, writes the records to the
 * preferences when they change, and tells listeners of each step through events. Once all plugins
 * are up, and again after each return to the game, a routine waits about a second and then wipes
 * the records. A pause schedules the definitions marked for it, and if it comes while a return's
 * wipe is still waiting, the wipe is done first so that it can't remove what the pause adds.
 * Definitions live in memory alone and have to be added anew in each run.
 */
#include "game/services/notifications/LocalNotificationPlugin.h"

#include "engine/assets/Json.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/plugins/PluginManager.h"

#include <algorithm>

REGISTER_COMPONENT(LocalNotificationPlugin);

namespace {

/// The only language in which notifications are scheduled.
constexpr std::string_view ScheduleLanguage = "English";

} // namespace

void LocalNotificationPlugin::Init() {
    if (_isReady) {
        return;
    }
    _lastOpenedId = Preferences::GetString(LastNotificationKey);
    try {
        // Absent preferences read as "[]" and so give an empty list.
        _saves = Json::Parse<std::vector<LocalNotificationSave>>(Preferences::GetString(NotificationsKey, "[]"))
                     .value_or(std::vector<LocalNotificationSave>{});
    } catch (const JsonError& error) {
        Log::Warning("The stored local notifications are damaged, and are dropped: {}", error.what());
    }
    m_notificationId = Preferences::GetInt(NotificationIdKey);
    if (const Ref<PluginManager> plugins = PluginManager::Instance()) {
        plugins->AllPluginsInittedEvent.Subscribe(this, &LocalNotificationPlugin::HandleAllPluginsInitted);
    }
    NotifyInitComplete(State::Success);
}

void LocalNotificationPlugin::HandleAllPluginsInitted() {
    // The handler drops its subscription first, so the start's clearing is set off once.
    PluginManager::Instance()->AllPluginsInittedEvent.Unsubscribe(this);
    _isReady = true;
    _clearingAfterResume = false;
    _waitToClearCoroutine = StartRoutine(CoWaitToClear());
}

Routine LocalNotificationPlugin::CoWaitToClear() {
    // Until this wait is over the old records are still there, so a notification opened in that
    // time can be matched to its record. After the clearing it is reported as not found.
    co_await EndOfFrame{};
    co_await Seconds(ClearingDelaySeconds);
    CancelAllNotifications();
}

Routine LocalNotificationPlugin::CoClearThenSend() {
    // The old records go at once, and the wait falls between clearing and sending. Sending first
    // would let the clearing wipe the new records too.
    CancelAllNotifications();
    co_await EndOfFrame{};
    co_await Seconds(ClearingDelaySeconds);
    Send();
}

void LocalNotificationPlugin::OnPause(bool paused) {
    if (paused) {
        // A return's clearing is still waiting, for example when the player leaves again half a
        // second after coming back. Left to run, it would wipe what this pause schedules, so the
        // routine that clears before it sends takes its place.
        if (_clearingAfterResume && _waitToClearCoroutine.IsRunning()) {
            _waitToClearCoroutine.Stop();
            _clearThenSendCoroutine = StartRoutine(CoClearThenSend());
        } else {
            Send();
        }
    } else if (_isReady) {
        // A player who is back before the delayed sending has run no longer needs it, and it would
        // otherwise add records while the game is in front.
        _clearThenSendCoroutine.Stop();
        _clearingAfterResume = true;
        _waitToClearCoroutine = StartRoutine(CoWaitToClear());
    }
}

void LocalNotificationPlugin::Send() {
    // Raised before the loop, so definitions that a listener adds here are still looked at in this
    // pass.
    OnNotificationApplicationPause.Raise();
    for (const LocalNotificationDefinition& definition : _definitions) {
        if (definition.autoTrigger) {
            ScheduleNotification(definition, definition.inSeconds);
        }
    }
    Log::Info("<color=#007fffff>E: Local Notification Requested</color>");
    OnNotificationRequested.Raise();
}

void LocalNotificationPlugin::AddNotificationDefinition(const LocalNotificationDefinition& definition, bool replace) {
    // The look-up by id keeps ids unique in the list, which lets `GetDefinition` stop at the first
    // match. A replaced definition keeps its place.
    const auto known = std::ranges::find(_definitions, definition.id, &LocalNotificationDefinition::id);
    if (known == _definitions.end()) {
        _definitions.push_back(definition);
        Log::Info("<color=green>Local Notification</color> {}: {} added", definition.id, definition.title);
    } else if (replace) {
        *known = definition;
        Log::Info("<color=green>Local Notification</color> {}: {} already loaded, replacing", definition.id,
                  definition.title);
    } else {
        Log::Info("<color=green>Local Notification</color> {}: {} already loaded, skipping", definition.id,
                  definition.title);
    }
}

const LocalNotificationDefinition* LocalNotificationPlugin::GetDefinition(std::string_view id) const {
    const auto found = std::ranges::find(_definitions, id, &LocalNotificationDefinition::id);
    // The pointer leads into the vector, so it holds only until a definition is added; copy the
    // definition to keep it longer.
    return found == _definitions.end() ? nullptr : &*found;
}

void LocalNotificationPlugin::ScheduleNotification(const LocalNotificationDefinition& definition,
                                                   std::int64_t seconds) {
    const Ref<LocalizationManager> localization = LocalizationManager::Instance();
    // In any other language, or without a localization manager, the call ends without a record, an
    // event or a log line.
    if (!localization || localization->Language() != ScheduleLanguage) {
        return;
    }
    const DateTime now = DeviceClock::LocalNow();
    Log::Info("<color=cyan>Local Notification</color> {}: {} is being scheduled. At: {}@{} ({})", definition.id,
              definition.title, now.ToShortDateString(), now.ToShortTimeString(), seconds);
    // The log line above shows the delay as it was passed. With 0 given and an `inSeconds` of 3600
    // it logs 0, while the record and the event use 3600.
    if (seconds <= 0) {
        seconds = definition.inSeconds;
    }
    // Records aren't checked for duplicates: scheduling one definition twice leaves two records
    // with the same id.
    _saves.push_back({.id = definition.id, .triggerAt = now.AddSeconds(static_cast<double>(seconds))});
    OnNotificationScheduled.Raise(definition, seconds);
    StoreSaves();
}

void LocalNotificationPlugin::ScheduleNotification(std::string_view id, std::int64_t seconds) {
    if (const LocalNotificationDefinition* definition = GetDefinition(id)) {
        // A copy: a listener may add definitions.
        ScheduleNotification(LocalNotificationDefinition(*definition), seconds);
    } else {
        Log::Info("<color=red>Local Notification</color> {} is an invalid id.", id);
    }
}

void LocalNotificationPlugin::CancelNotification(std::string_view id) {
    bool removed = false;
    // Walking from the back keeps the indices still to come valid after an erase. With records a,
    // b, a, cancelling a removes index 2, passes over 1 and removes 0, which makes two events and
    // one store. The bound is checked again on each round because a listener may have shortened
    // the list.
    for (std::size_t index = _saves.size(); index-- > 0;) {
        if (index < _saves.size() && _saves[index].id == id) {
            // Copied out because the erase destroys the record that holds it.
            const std::string cancelled = _saves[index].id;
            _saves.erase(_saves.begin() + static_cast<std::ptrdiff_t>(index));
            removed = true;
            OnNotificationCancelled.Raise(DefinitionOf(cancelled));
        }
    }
    if (removed) {
        StoreSaves();
    }
}

void LocalNotificationPlugin::CancelAllNotifications() {
    // Listeners hear of the newest record first, and the list is emptied only after the last of
    // these events.
    for (auto save = _saves.rbegin(); save != _saves.rend(); ++save) {
        OnNotificationCancelled.Raise(DefinitionOf(save->id));
    }
    Log::Info("<color=#007fffff>E: Local Notification All Cancelled</color>");
    _saves.clear();
    OnNotificationAllCancelled.Raise();
    StoreSaves();
    // With no records left, ids are handed out from 0 again.
    m_notificationId = 0;
    Preferences::SetInt(NotificationIdKey, 0);
}

int LocalNotificationPlugin::GrabNotificationID() {
    // The present value is handed out and the next one stored: a counter at 4 returns 4 and writes
    // 5, so a restart goes on from 5.
    const int id = m_notificationId++;
    Preferences::SetInt(NotificationIdKey, m_notificationId);
    return id;
}

void LocalNotificationPlugin::HandleNotificationExtras(const std::string& extra) {
    Log::Info("Local Notification extra: {}", extra);
    // The last opened text is kept in the preferences, so the same notification is reported once
    // even if its text arrives again after a restart.
    if (extra == _lastOpenedId) {
        return;
    }
    _lastOpenedId = extra;
    Preferences::SetString(LastNotificationKey, extra);
    // Without a "^" the search gives `npos`, and the whole text is taken as the id.
    const std::string definitionId = extra.substr(0, extra.find('^'));
    const bool found = std::ranges::any_of(_saves, [&extra](const auto& save) { return save.UniqueId() == extra; });
    if (!found) {
        Log::Info("<color=red>Local Notification</color>'s source does not appear to have been saved! Cannot reward. "
                  "extraData: {}\nattempting to grab def id...",
                  extra);
    }
    // Raised even without a record; the flag lets listeners tell the two cases apart. An unknown
    // id arrives as a definition with nothing but that id.
    OnNotificationOpened.Raise(DefinitionOf(definitionId), found);
}

void LocalNotificationPlugin::StoreSaves() const {
    Preferences::SetString(NotificationsKey, Json::ToText(_saves));
}

LocalNotificationDefinition LocalNotificationPlugin::DefinitionOf(const std::string& id) const {
    if (const LocalNotificationDefinition* definition = GetDefinition(id)) {
        return *definition;
    }
    LocalNotificationDefinition unknown;
    unknown.id = id;
    return unknown;
}
