#pragma once

/// The rotating shop's own reminders. The shop has no panels yet, so there is nothing to remind the player of.
class RotatingShopNotifications {
public:
    static void ScheduleRotatingShopNotifications() {}
};
