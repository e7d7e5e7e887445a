#pragma once

#include "game/foundation/plugins/BasePlugin.h"
#include "game/services/notifications/LocalNotificationDefinition.h"

#include <vector>

/// An older way to local notifications: it keeps notification definitions, records in the player's preferences the
/// notifications scheduled from them, and raises events for a listener that would hand them to the device. The game
/// schedules through the notification manager instead, so what runs is the clearing of the records after the start
/// and after every return, and the sending of the definitions marked to go out whenever the game is paused.
class LocalNotificationPlugin final : public BasePlugin {
public:
    static constexpr std::string_view NotificationsKey = "notifications";
    static constexpr std::string_view NotificationIdKey = "notificationId";
    static constexpr std::string_view LastNotificationKey = "lastNotification";
    static constexpr float ClearingDelaySeconds = 1;

    void Init() override;
    void OnPause(bool paused) override;

    /// Replaces one of the same id only when `replace` is set.
    void AddNotificationDefinition(const LocalNotificationDefinition& definition, bool replace);
    /// Null for an unknown id.
    const LocalNotificationDefinition* GetDefinition(std::string_view id) const;
    /// Seconds of 0 or less stand for the definition's own delay. Only while the game is in English.
    void ScheduleNotification(const LocalNotificationDefinition& definition, std::int64_t seconds);
    void ScheduleNotification(std::string_view id, std::int64_t seconds);
    void CancelNotification(const LocalNotificationDefinition& definition) { CancelNotification(definition.id); }
    void CancelNotification(std::string_view id);
    void CancelAllNotifications();
    /// The next id, counted on in the preferences.
    int GrabNotificationID();
    /// Takes what an opened notification carried: its record's unique id.
    void HandleNotificationExtras(const std::string& extra);

    bool IsReady() const { return _isReady; }
    const std::vector<LocalNotificationSave>& Saves() const { return _saves; }

    Event<> OnNotificationRequested;
    Event<const LocalNotificationDefinition&, std::int64_t> OnNotificationScheduled;
    Event<const LocalNotificationDefinition&> OnNotificationCancelled;
    Event<> OnNotificationAllCancelled;
    /// With whether its record was found.
    Event<const LocalNotificationDefinition&, bool> OnNotificationOpened;
    Event<> OnNotificationApplicationPause;

private:
    void HandleAllPluginsInitted();
    Routine CoWaitToClear();
    Routine CoClearThenSend();
    void Send();
    void StoreSaves() const;
    /// The record's definition, or one of its id alone when that is gone.
    LocalNotificationDefinition DefinitionOf(const std::string& id) const;

    std::vector<LocalNotificationDefinition> _definitions;
    std::vector<LocalNotificationSave> _saves;
    std::string _lastOpenedId;
    bool _isReady = false;
    RoutineHandle _waitToClearCoroutine;
    /// Whether the clearing routine is the one that a return to the game started.
    bool _clearingAfterResume = false;
    RoutineHandle _clearThenSendCoroutine;
    int m_notificationId = 0;
};
