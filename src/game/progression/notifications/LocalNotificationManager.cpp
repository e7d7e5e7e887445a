/*
 * Turns a snapshot of the player's state into a list of timed notifications and hands each one to
 * the notification manager. ScheduleNotifications drives it: ReadInputs gathers the profile,
 * graveyard, configuration and sale data, PlanNotifications works out what is still ahead from
 * those inputs alone, and Schedule localizes and registers each plan. Planning itself reads no
 * clock and no singleton, so equal inputs give equal plans. A static flag, set once the plug-ins
 * have started and cleared when the component is destroyed, gates the whole path.
 */
#include "game/progression/notifications/LocalNotificationManager.h"

#include "engine/core/Format.h"
#include "engine/platform/DeviceClock.h"
#include "engine/scene/Schema.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/services/notifications/GameNotificationManager.h"
#include "game/store/rotating/RotatingShopNotifications.h"
#include "game/store/sales/SalesManager.h"

REGISTER_COMPONENT(LocalNotificationManager);

using Brennock::MobileNotifications::GameNotificationManager;
using PlayerData::Profile;

namespace {

constexpr double SecondsPerHour = 3600;

/// Cut towards zero, as a countdown shows it.
std::int64_t WholeSeconds(TimeSpan span) {
    // The cast drops the fraction, so a span of 0.9 seconds becomes 0 and the checks below treat
    // it as already due.
    return static_cast<std::int64_t>(span.TotalSeconds());
}

// Times the moment the fifth life arrives: the wait for the next life plus one full recharge for
// each further life below MostLivesToRemind. With 2 lives, the next one due in 600 seconds and a
// recharge of 1800, that is 600 + 1800 * 2 = 4200 seconds. With exactly 4 lives only the wait for
// the next one counts, and with 5 or more nothing is planned.
void PlanLives(const LocalNotificationManager::Inputs& inputs, std::vector<LocalNotificationManager::Plan>& plans) {
    if (inputs.lives > LocalNotificationManager::MostLivesToRemind) {
        return;
    }
    const std::int64_t seconds =
        WholeSeconds(inputs.nextLife - inputs.serverNow) +
        std::int64_t{inputs.livesRechargeSeconds} * (LocalNotificationManager::MostLivesToRemind - inputs.lives);
    if (seconds >= 1) {
        plans.push_back({"LivesRestored_Title", "LivesRestored_Msg", "", seconds});
    }
}

// Each reminder falls a fixed number of hours after the last feeding, and those already past are
// dropped. If the animals were fed 30 hours ago, the entries for 24 and 25 hours are skipped, and
// the one for 48 hours is planned as number 3, due in 18 hours or 64800 seconds.
void PlanFeeding(const LocalNotificationManager::Inputs& inputs, std::vector<LocalNotificationManager::Plan>& plans) {
    if (!inputs.feedingReminders) {
        return;
    }
    int number = 0;
    for (const int hours : LocalNotificationManager::FeedingReminderHours) {
        // Numbered by place in the list, also when earlier ones were skipped.
        ++number;
        const std::int64_t seconds = WholeSeconds(inputs.lastFed.AddHours(hours) - inputs.serverNow);
        if (seconds > 0) {
            plans.push_back({"AnimalGraveyard_Notification_Title_{0}", "AnimalGraveyard_Notification_Msg_{0}",
                             std::to_string(number), seconds});
        }
    }
}

void PlanEndings(const LocalNotificationManager::Inputs& inputs, std::vector<LocalNotificationManager::Plan>& plans) {
    if (inputs.seasonalEvent) {
        // An event with 90000 seconds left is announced in 3600. One with a day or less left gives
        // zero or a negative number and is not announced, which also covers an event that has
        // already ended.
        const std::int64_t seconds =
            WholeSeconds(inputs.seasonalEvent->timeLeft) - LocalNotificationManager::SecondsBeforeEventEnds;
        if (seconds > 0) {
            plans.push_back({"SeasonalEventNotification_{0}_Title", "SeasonalEventNotification_{0}_Msg",
                             inputs.seasonalEvent->name, seconds});
        }
    }
    if (inputs.sale) {
        // The lead time is configured in hours and may be fractional: with 5 hours left and a lead
        // of 1.5, the reminder is due in 18000 - 5400 = 12600 seconds.
        const std::int64_t seconds =
            WholeSeconds(inputs.sale->timeLeft - TimeSpan::FromSeconds(inputs.salePreemptHours * SecondsPerHour));
        if (seconds > 0) {
            plans.push_back(
                {"SaleEndingNotification_{0}_Title", "SaleEndingNotification_{0}_Msg", inputs.sale->name, seconds});
        }
    }
}

} // namespace

void LocalNotificationManager::Describe(Schema<LocalNotificationManager>& /*schema*/) {}

void LocalNotificationManager::OnStart() {
    if (const Ref<PluginManager> plugins = PluginManager::Instance()) {
        // The handler unsubscribes itself, so it runs for one firing of the event only.
        plugins->AllPluginsInittedEvent.Subscribe(this, [this] {
            PluginManager::Instance()->AllPluginsInittedEvent.Unsubscribe(this);
            *_isInitted = true;
        });
    }
}

void LocalNotificationManager::OnDestroy() {
    *_isInitted = false;
}

std::vector<LocalNotificationManager::Plan> LocalNotificationManager::PlanNotifications(const Inputs& inputs) {
    std::vector<Plan> plans;
    PlanLives(inputs, plans);
    PlanFeeding(inputs, plans);
    PlanEndings(inputs, plans);
    return plans;
}

void LocalNotificationManager::ScheduleNotifications() {
    // ReadInputs uses the profile and the time manager without checking them, so both have to
    // exist before it is called.
    if (!*_isInitted || !Profile::Instance() || !TimeManager::IsNotNull()) {
        return;
    }
    for (const Plan& plan : PlanNotifications(ReadInputs())) {
        Schedule(plan);
    }
    // Runs even when the list of plans is empty, as these reminders are planned apart from it.
    RotatingShopNotifications::ScheduleRotatingShopNotifications();
}

LocalNotificationManager::Inputs LocalNotificationManager::ReadInputs() {
    const Ref<Profile> profile = Profile::Instance();
    // Read once, so that the lives, the feeding and the seasonal event are all measured from the
    // same moment.
    const DateTime now = TimeManager::Instance()->GetServerUTC();
    Inputs inputs{
        .serverNow = now,
        .lives = profile->Lives(),
        .nextLife = profile->NextLife(),
        .livesRechargeSeconds = profile->LivesRechargeTime(),
        .feedingReminders = profile->DailyRewards().IsFeatureEnabled(),
        .salePreemptHours = *GameConfig::Config::SaleEndingNotificationPreemptHours,
    };
    // Without a graveyard, configuration, event or sale, the matching input keeps its default, and
    // an empty optional plans nothing.
    if (const Ref<AnimalGraveyard> graveyard = AnimalGraveyard::Instance()) {
        inputs.lastFed = graveyard->LastTimeAnimalsWereFed();
    }
    if (const GameConfig::Config* config = ConfigPlugin::Current()) {
        if (const GameConfig::SeasonalEventDefinition* event = config->GetSeasonalEventDefinition()) {
            inputs.seasonalEvent = Inputs::Ending{event->ConfigName, event->End - now};
        }
    }
    // Only the first active sale is considered, however many there are.
    if (const std::vector<CombinedSaleInfo> sales = SalesManager::ActiveSales(false); !sales.empty()) {
        inputs.sale = Inputs::Ending{sales.front().id, sales.front().TimeLeft};
    }
    return inputs;
}

void LocalNotificationManager::Schedule(const Plan& plan) {
    const Ref<GameNotificationManager> manager = GameNotificationManager::Instance();
    if (!manager) {
        return;
    }
    // The argument is put into the key before the lookup, so
    // "AnimalGraveyard_Notification_Title_{0}" with "3" looks up
    // "AnimalGraveyard_Notification_Title_3". A plan without an argument uses its key unchanged.
    const auto localize = [&plan](const std::string& key) {
        return Utils::Localize(plan.argument.empty() ? key : Format(key, plan.argument));
    };
    if (const auto notification = manager->CreateNotification()) {
        notification->SetTitle(localize(plan.titleKey));
        notification->SetBody(localize(plan.bodyKey));
        // Plans carry a wait rather than a date, so a wait measured in server time can be added to
        // the device's local clock even where the two differ.
        notification->SetDeliveryTime(DeviceClock::LocalNow().AddSeconds(static_cast<double>(plan.seconds)));
        manager->ScheduleNotification(notification);
    }
}
