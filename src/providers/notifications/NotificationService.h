#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <vector>

/// A kind of notification that the player can recognise and silence on its own, such as the game's reminders.
struct NotificationChannel {
    /// How loudly its notifications arrive.
    enum class Importance { None = 0, NoSound = 2, Default = 3, Popup = 4 };
    /// How much of them the locked screen shows.
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    Visibility visibility = Visibility::Public;
    std::optional<std::vector<int>> vibrationPattern;
};

/// One notification as the device holds it.
struct DeviceNotification {
    static constexpr int NoBadge = -1;

    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    int badge = NoBadge;
    /// On the device's local clock; none for at once.
    std::optional<DateTime> deliveryTime;
};

/// The device's notifications: it holds those scheduled until they fall due, and shows them to the player while the
/// game is away from the front. One that falls due while the game is in front is handed to the game instead.
class NotificationService {
public:
    /// The one that the application chose. Throws when it chose none.
    static NotificationService& Current();
    static bool IsChosen();
    /// It must outlive the engine.
    static void Use(NotificationService& service);

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Replaces a scheduled one of the same id.
    virtual void Schedule(const DeviceNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Takes a shown notification away again.
    virtual void Dismiss(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
    /// The game tells whether it is in front.
    virtual void SetInForeground(bool inForeground) = 0;

    /// Hears each notification that falls due while the game is in front, on the main thread and never inside a call.
    virtual void ListenForDeliveries(Callback<const DeviceNotification&> listener) = 0;

    virtual const std::vector<NotificationChannel>& Channels() const = 0;
    /// In the order in which they fall due.
    virtual std::vector<DeviceNotification> Scheduled() const = 0;
    /// Shown, and not yet taken away; the oldest first.
    virtual std::vector<DeviceNotification> Displayed() const = 0;
};
