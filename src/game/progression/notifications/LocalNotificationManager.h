#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

/// Plans, each time the game loses focus, the notifications that should reach the player while away: lives full
/// again, the pets' feeding reminders, the end of the seasonal event and of a sale, and the rotating shop's reminders.
/// The notification manager clears them when the game comes back, so they always tell the state the player left.
class LocalNotificationManager final : public Component {
public:
    /// What planning reads of the player's state. Dates are server time.
    struct Inputs {
        struct Ending {
            std::string name;
            TimeSpan timeLeft;
        };

        DateTime serverNow;
        int lives = 0;
        DateTime nextLife;
        int livesRechargeSeconds = 0;
        bool feedingReminders = false;
        DateTime lastFed;
        /// The seasonal event's house and the sale's id.
        std::optional<Ending> seasonalEvent;
        std::optional<Ending> sale;
        float salePreemptHours = 0;
    };

    /// A notification to plan: its localization keys with their arguments, and how long from now it is due.
    struct Plan {
        std::string titleKey;
        std::string bodyKey;
        std::string argument;
        std::int64_t seconds = 0;

        bool operator==(const Plan&) const = default;
    };

    static constexpr int MostLivesToRemind = 4;
    /// After the last feeding, in hours.
    static constexpr int FeedingReminderHours[] = {24, 25, 48, 56, 72, 90, 100, 120};
    static constexpr std::int64_t SecondsBeforeEventEnds = 86'400;

    static void Describe(Schema<LocalNotificationManager>& schema);

    /// Nothing before the plug-ins have started.
    static void ScheduleNotifications();
    /// In the order in which they are scheduled, the rotating shop's aside.
    static std::vector<Plan> PlanNotifications(const Inputs& inputs);

    void OnStart() override;
    void OnDestroy() override;

private:
    static Inputs ReadInputs();
    static void Schedule(const Plan& plan);

    static inline UntilReset<bool> _isInitted{false};
};
