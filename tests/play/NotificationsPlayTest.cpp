/*
 * Checks reminders in a played game whose notification bus belongs to a test desktop. Two tests
 * follow the planned list: what leaving puts on it, what the desktop shows as the clock moves on,
 * what returning takes away, and how a damaged file is replaced. The last test follows the older
 * plug-in, whose records are kept in the preferences and cleared after a delay. Script steps and
 * direct calls on the game's objects alternate, so moving a call past a step changes the state it
 * sets or reads.
 */
#include "engine/Engine.h"
#include "engine/assets/Json.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "game/data/save/Profile.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/foundation/time/TimeManager.h"
#include "game/sanctuary/graveyard/AnimalGraveyard.h"
#include "game/services/notifications/GameNotificationManager.h"
#include "game/services/notifications/LocalNotificationPlugin.h"
#include "support/DesktopSession.h"
#include "support/PlayTest.h"

#include <fstream>
#include <set>

namespace {

using PlayerData::Profile;

class NotificationsPlay : public PlayTest {
protected:
    DriverOptions Options() const override { return {.notificationBus = desktop.Address()}; }

    const LocalNotificationService& Device() { return game->GetApplication().GetNotifications(); }

    // The list is cumulative, so a later comparison has to repeat the titles already seen, in the
    // order shown.
    std::vector<std::string> ShownTitles() const {
        const std::vector<DesktopSession::Shown> shownSoFar = desktop.ShownSoFar();
        std::vector<std::string> titles;
        titles.reserve(shownSoFar.size());
        for (const DesktopSession::Shown& shown : shownSoFar) {
            titles.push_back(shown.summary);
        }
        return titles;
    }

    DesktopSession desktop;
};

// The player leaves two hours after feeding the pets, with three lives gone and the next one due in ten minutes.
TEST_F(NotificationsPlay, LeavingPlansTheRemindersThatTheDesktopShowsWhenDueAndReturningClearsThem) {
    Play("leave \n return");
    EXPECT_TRUE(Device().Scheduled().empty()) << "nothing is planned before the plug-ins have started";
    EXPECT_EQ(Device().Channels().size(), 1);

    Play("campaign 6");
    AnimalGraveyard::Instance()->FeedAnimals();
    Play("clock +120");
    Profile& player = *Profile::Instance();
    // Set after the clock has moved by 120 minutes; a next life due ten minutes from before that
    // jump would already be overdue when the player leaves.
    player.SetLives(2);
    player.SetNextLife(TimeManager::Instance()->GetServerUTC().AddMinutes(10));
    // Until the fifth life: the next one, and two more after it.
    const int minutesToFull = 10 + (2 * player.LivesRechargeTime() + 59) / 60;

    Play("leave background \n notifications");
    const std::vector<DeviceNotification> scheduled = Device().Scheduled();
    ASSERT_EQ(scheduled.size(), 9) << "the lives and eight feeding reminders";
    // A set drops duplicates, so equal sizes below prove that no two reminders share an id.
    std::set<int> ids;
    for (const DeviceNotification& notification : scheduled) {
        ids.insert(notification.id);
        EXPECT_EQ(notification.channel, "MainChannel");
    }
    EXPECT_EQ(ids.size(), scheduled.size());
    EXPECT_EQ(scheduled.front().title, "Your lives are full!");

    Play(fmt::format("clock +{} \n wait 2", minutesToFull));
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"Your lives are full!"});
    // Another 23 hours, counted from full lives and not from the feeding.
    Play("clock +1380 \n wait 2");
    EXPECT_EQ(ShownTitles(), (std::vector<std::string>{"Your lives are full!", "The pets are hungry",
                                                       "Dinner time at the sanctuary"}));
    // Nine were planned and three have been shown.
    EXPECT_EQ(Device().Scheduled().size(), 6);

    Play("return");
    EXPECT_TRUE(Device().Scheduled().empty());
}

// A kill leaves the file of the last focus loss whole, and a damaged one stops nothing.
TEST_F(NotificationsPlay, ADamagedFileIsReplacedAndTheGameStarts) {
    const std::filesystem::path file =
        Folders::Persistent() / Brennock::MobileNotifications::GameNotificationManager::DefaultFileName;
    Play("campaign 1 \n leave \n return");
    ASSERT_TRUE(std::filesystem::exists(file));
    // The game is down while its file is overwritten, so the next start is what meets the damage.
    // The temporary stream closes at the end of its statement, before the relaunch.
    game->Quit();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "\x01\xff\xff\xff\x7f garbage";
    game->Relaunch();
    Play("campaign 2");
    EXPECT_EQ(
        log.Lines(fmt::format("The scheduled notifications in {} are damaged, and will be replaced", file.string()))
            .size(),
        1);
    Play("leave \n return");
    // The damaged file had 13 bytes, so a size of 5 also shows that it was rewritten and not added
    // to.
    EXPECT_EQ(std::filesystem::file_size(file), 5) << "a list with nothing to reschedule";
}

// The older plug-in is handed nothing by the game; what it keeps, it clears a second after the start and each return.
TEST_F(NotificationsPlay, TheOlderPlugInClearsItsRecordsAfterTheStartAndAfterEachReturn) {
    Play("campaign 1");
    Ref<LocalNotificationPlugin> plugin = PluginManager::GetPlugin<LocalNotificationPlugin>();
    ASSERT_TRUE(plugin && plugin->IsReady());
    // With autoTrigger set, leaving is enough to turn the definition into a record.
    plugin->AddNotificationDefinition({.id = "Back", .title = "Back_Title", .inSeconds = 3600, .autoTrigger = true},
                                      false);
    Play("leave background");
    ASSERT_EQ(plugin->Saves().size(), 1);
    EXPECT_EQ(Preferences::GetString(LocalNotificationPlugin::NotificationsKey), Json::ToText(plugin->Saves()));
    // The two waits lie on either side of the one-second delay: the record is still there at 0.5
    // seconds and gone at 1.5.
    Play("return \n wait 0.5");
    EXPECT_EQ(plugin->Saves().size(), 1);
    Play("wait 1");
    EXPECT_TRUE(plugin->Saves().empty());
    EXPECT_EQ(Preferences::GetString(LocalNotificationPlugin::NotificationsKey), "[]");

    // Leaves a record and a raised id counter in the preferences for the next run to find.
    plugin->ScheduleNotification("Back", 0);
    plugin->GrabNotificationID();
    EXPECT_EQ(Preferences::GetInt(LocalNotificationPlugin::NotificationIdKey), 1);
    game->Relaunch();
    Play("tap MainMenu/Buttons/Play");
    // The relaunch brings a new plug-in, so the reference is fetched again at each step. Stopping
    // as soon as it is ready leaves time to see the record before the delay clears it.
    ASSERT_TRUE(game->StepUntil(
        [&] { return (plugin = PluginManager::GetPlugin<LocalNotificationPlugin>()) && plugin->IsReady(); }));
    EXPECT_EQ(plugin->Saves().size(), 1) << "read back at the start";
    Play("wait 1.5");
    EXPECT_TRUE(plugin->Saves().empty());
    EXPECT_EQ(Preferences::GetString(LocalNotificationPlugin::NotificationsKey), "[]");
    EXPECT_EQ(Preferences::GetInt(LocalNotificationPlugin::NotificationIdKey), 0);
}

} // namespace
