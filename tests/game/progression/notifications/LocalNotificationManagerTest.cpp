/*
 * Checks which notifications are planned for a player and in how many seconds each falls due.
 * PlanNotifications takes all it needs from an Inputs value, the present time included, so there
 * is no clock, profile or device to prepare. Each test starts from Quiet(), which plans nothing,
 * and switches on one source at a time, so that any plan in the result comes from that source.
 */
#include "game/progression/notifications/LocalNotificationManager.h"

#include <gtest/gtest.h>

namespace {

using Plan = LocalNotificationManager::Plan;
using Inputs = LocalNotificationManager::Inputs;

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 3600;

// Fixed, so that every delay below can be worked out by hand as an offset from it.
const DateTime Now(2026, 3, 9, 12, 0, 0, DateTimeKind::Utc);

/// Lives full, no feeding reminders, no event and no sale.
Inputs Quiet() {
    // One life comes back every 1800 seconds, and a sale is announced 24 hours before it ends.
    // Whatever is not named here keeps its default.
    return {.serverNow = Now, .lives = 5, .livesRechargeSeconds = 1800, .salePreemptHours = 24};
}

std::vector<std::int64_t> Delays(const std::vector<Plan>& plans) {
    std::vector<std::int64_t> delays;
    delays.reserve(plans.size());
    for (const Plan& plan : plans) {
        delays.push_back(plan.seconds);
    }
    return delays;
}

// The delay is the time to the next life plus a full recharge for each further one missing. With 3
// lives and 10 minutes to go, that is 10 plus 30, or 40 minutes; with none and a life 5 minutes
// overdue, 4 times 30 less 5, or 115. Fractions of a second are cut off, and a delay of zero plans
// nothing.
TEST(LocalNotificationScheduler, PlansTheLivesUntilTheFifthIsBack) {
    const struct {
        int lives;
        TimeSpan nextLifeIn;
        std::vector<std::int64_t> delays;
    } cases[] = {
        {5, TimeSpan::FromMinutes(10), {}},
        {3, TimeSpan::FromMinutes(10), {40 * Minute}},
        {4, TimeSpan::FromSeconds(0.5), {}},
        {4, TimeSpan::FromSeconds(1.5), {1}},
        {0, TimeSpan::FromMinutes(-5), {115 * Minute}},
    };
    for (const auto& [lives, nextLifeIn, delays] : cases) {
        Inputs inputs = Quiet();
        inputs.lives = lives;
        inputs.nextLife = Now + nextLifeIn;
        const std::vector<Plan> plans = LocalNotificationManager::PlanNotifications(inputs);
        EXPECT_EQ(Delays(plans), delays) << lives << " lives";
        for (const Plan& plan : plans) {
            // Takes the delay from the plan itself, as it was compared above, so only the texts
            // and the empty argument count here.
            EXPECT_EQ(plan, (Plan{"LivesRestored_Title", "LivesRestored_Msg", "", plan.seconds}));
        }
    }
}

TEST(LocalNotificationScheduler, NumbersTheFeedingRemindersByTheirPlaceEvenWhenSomeHavePassed) {
    Inputs inputs = Quiet();
    inputs.feedingReminders = true;
    // The delays are 48, 56, 72, 90, 100 and 120 hours after the feeding, less the 30 already
    // gone.
    inputs.lastFed = Now.AddHours(-30);
    const std::vector<Plan> plans = LocalNotificationManager::PlanNotifications(inputs);
    ASSERT_EQ(Delays(plans),
              (std::vector<std::int64_t>{18 * Hour, 26 * Hour, 42 * Hour, 60 * Hour, 70 * Hour, 90 * Hour}));
    for (std::size_t index = 0; index < plans.size(); ++index) {
        EXPECT_EQ(plans[index].titleKey, "AnimalGraveyard_Notification_Title_{0}");
        EXPECT_EQ(plans[index].bodyKey, "AnimalGraveyard_Notification_Msg_{0}");
        // Two reminders have passed and are left out, yet they keep their numbers, so the first
        // one still to come is number 3.
        EXPECT_EQ(plans[index].argument, std::to_string(index + 3));
    }
    inputs.feedingReminders = false;
    EXPECT_TRUE(LocalNotificationManager::PlanNotifications(inputs).empty());
}

// An event ending in 72 hours is announced after 48, and a sale ending in 30 hours after 6. When
// the lead time is already used up, even exactly, as with the sale that ends in 24 hours, nothing
// is planned.
TEST(LocalNotificationScheduler, RemindsOfAnEventADayAheadAndOfASaleByItsPreemptHours) {
    const struct {
        const char* what;
        std::optional<Inputs::Ending> seasonalEvent;
        std::optional<Inputs::Ending> sale;
        std::vector<Plan> plans;
    } cases[] = {
        {"an event ending in three days",
         Inputs::Ending{"Halloween", TimeSpan::FromDays(3)},
         std::nullopt,
         {{"SeasonalEventNotification_{0}_Title", "SeasonalEventNotification_{0}_Msg", "Halloween", 48 * Hour}}},
        {"an event ending within a day", Inputs::Ending{"Halloween", TimeSpan::FromHours(23)}, std::nullopt, {}},
        {"a sale ending in 30 hours",
         std::nullopt,
         Inputs::Ending{"SpringSale", TimeSpan::FromHours(30)},
         {{"SaleEndingNotification_{0}_Title", "SaleEndingNotification_{0}_Msg", "SpringSale", 6 * Hour}}},
        {"a sale ending within its preempt hours",
         std::nullopt,
         Inputs::Ending{"SpringSale", TimeSpan::FromHours(24)},
         {}},
    };
    for (const auto& [what, seasonalEvent, sale, plans] : cases) {
        Inputs inputs = Quiet();
        inputs.seasonalEvent = seasonalEvent;
        inputs.sale = sale;
        EXPECT_EQ(LocalNotificationManager::PlanNotifications(inputs), plans) << what;
    }
}

} // namespace
