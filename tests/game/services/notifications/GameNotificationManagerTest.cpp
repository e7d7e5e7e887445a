/*
 * Drives the notification manager through loss and return of focus and compares three views of the
 * result: its pending list, what the local device has scheduled, and the bytes of the saved file.
 * The mode given to Load decides whether notifications wait in a queue until focus is lost,
 * whether the device is cleared on return, and whether saved ones are queued again. Due times
 * follow the device clock, so tests step or wait to let them pass.
 */
#include "game/services/notifications/GameNotificationManager.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"
#include "providers/notifications/local/LocalNotificationService.h"
#include "support/EngineTest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace Brennock::MobileNotifications;

class GameNotificationManagerTest : public EngineTest {
protected:
    // The device is put in place before any scene loads, because the manager takes its platform
    // when it starts. A test that calls Launch has to do this again.
    void SetUp() override {
        EngineTest::SetUp();
        NotificationService::Use(device);
    }

    GameNotificationManager& Load(std::string_view mode) {
        LoadScene(fmt::format(R"(<Object name="Notifications"><GameNotificationManager mode="{}"/></Object>)", mode));
        return Find<GameNotificationManager>("Notifications");
    }

    static std::filesystem::path File() { return Folders::Persistent() / GameNotificationManager::DefaultFileName; }

    // Read in binary and whole, since the records hold zero bytes. A file that does not exist
    // gives an empty text.
    static std::string FileBytes() {
        std::ifstream in(File(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // An unreadable or absent file makes value() throw, so a test cannot mistake it for a file
    // with no records, which reads as an empty list.
    static std::vector<SavedNotification> Saved() { return NotificationsFile::Read(FileBytes()).value(); }

    /// Due this many seconds from now; none for at once.
    static std::shared_ptr<PendingNotification> Schedule(GameNotificationManager& manager, std::string title,
                                                         std::optional<double> seconds) {
        const std::shared_ptr<IGameNotification> notification = manager.CreateNotification();
        notification->SetTitle(std::move(title));
        if (seconds) {
            notification->SetDeliveryTime(DeviceClock::LocalNow().AddSeconds(*seconds));
        }
        // The returned object is the manager's own entry, so a test can still set Reschedule on it
        // before focus is lost, which is when the file is written.
        return manager.ScheduleNotification(notification);
    }

    std::vector<std::string> DeviceTitles() const {
        const std::vector<DeviceNotification> scheduled = device.Scheduled();
        std::vector<std::string> titles;
        titles.reserve(scheduled.size());
        for (const DeviceNotification& notification : scheduled) {
            titles.push_back(notification.title);
        }
        return titles;
    }

    static void LoseFocus() { Engine::SetFocused(false); }
    static void Return() { Engine::SetFocused(true); }

    LocalNotificationService device{""};
};

TEST_F(GameNotificationManagerTest, QueuesUntilFocusLossAndDropsWhatIsDueTooSoon) {
    GameNotificationManager& manager = Load("Queue");
    const auto soon = Schedule(manager, "soon", 1);
    const auto later = Schedule(manager, "later", 3);
    const auto atOnce = Schedule(manager, "at once", std::nullopt);
    // Without a delivery time a notification skips the queue and goes to the device at once. The
    // other two stay in the manager until focus is lost.
    EXPECT_TRUE(atOnce->Notification->Scheduled());
    EXPECT_FALSE(later->Notification->Scheduled());
    EXPECT_EQ(DeviceTitles(), std::vector<std::string>{"at once"});
    Step();

    // At this moment the queue is sorted out: one second ahead is too soon and the notification is
    // dropped, while three seconds ahead is far enough and it goes to the device.
    LoseFocus();
    EXPECT_EQ(DeviceTitles(), std::vector<std::string>{"later"}) << "the one at once has been delivered";
    ASSERT_EQ(manager.PendingNotifications().size(), 1);
    EXPECT_EQ(manager.PendingNotifications().front(), later);
    EXPECT_FALSE(soon->Notification->Scheduled());
    EXPECT_EQ(device.Scheduled().front().badge, 0) << "the platform's notifications start with a badge";
    // Without ClearOnForegrounding, everything scheduled with a time is saved.
    ASSERT_EQ(Saved().size(), 1);
    EXPECT_EQ(Saved()[0].Title, "later");
}

TEST_F(GameNotificationManagerTest, GivesEveryNotificationOfOneCallItsOwnIdInRange) {
    GameNotificationManager& manager = Load("QueueClearAndReschedule");
    // A set drops duplicates, so its size of 13, for twelve timed notifications and one at once,
    // shows that no id was given twice even though all were made within the same step.
    std::set<int> ids;
    for (int hours = 1; hours <= 12; ++hours) {
        const std::optional<int> id = Schedule(manager, "", hours * 3600.0)->Notification->Id();
        ASSERT_TRUE(id);
        EXPECT_GE(*id, 0);
        ids.insert(*id);
    }
    const std::optional<int> atOnce = Schedule(manager, "", std::nullopt)->Notification->Id();
    ASSERT_TRUE(atOnce);
    ids.insert(*atOnce);
    EXPECT_EQ(ids.size(), 13);
    LoseFocus();
    // The one at once still counts here because no step has run since it was scheduled, so it has
    // not been delivered.
    EXPECT_EQ(device.Scheduled().size(), 13);
}

TEST_F(GameNotificationManagerTest, ReschedulesWhatWasSavedToBeWithTheSameIdOnEachReturn) {
    GameNotificationManager& manager = Load("QueueClearAndReschedule");
    const std::shared_ptr<PendingNotification> first = Schedule(manager, "kept", 3600);
    first->Reschedule = true;
    Schedule(manager, "once", 3601);
    LoseFocus();
    EXPECT_EQ(DeviceTitles(), (std::vector<std::string>{"kept", "once"}));
    const int id = first->Notification->Id().value();
    // Both went to the device, but just the one marked for rescheduling went into the file.
    ASSERT_EQ(Saved().size(), 1);
    EXPECT_EQ(Saved()[0].Id, id);

    // The device is emptied and the queue is filled again from the file. The second loss of focus
    // then repeats the whole round, which shows that the id and the mark survive more than one
    // trip.
    Return();
    EXPECT_TRUE(device.Scheduled().empty()) << "cleared on the return";
    ASSERT_EQ(manager.PendingNotifications().size(), 1);
    const std::shared_ptr<PendingNotification> kept = manager.PendingNotifications().front();
    EXPECT_EQ(kept->Notification->Title(), "kept");
    EXPECT_EQ(kept->Notification->Id(), id);
    EXPECT_TRUE(kept->Reschedule);

    LoseFocus();
    EXPECT_EQ(DeviceTitles(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Saved()[0].Id, id);
}

TEST_F(GameNotificationManagerTest, SavesNothingWhenItClearsWithoutRescheduling) {
    GameNotificationManager& manager = Load("QueueAndClear");
    Schedule(manager, "kept", 3600)->Reschedule = true;
    LoseFocus();
    EXPECT_EQ(device.Scheduled().size(), 1);
    // One version byte and a four-byte count of zero: the file is written, but without a record,
    // although the notification was marked for rescheduling.
    EXPECT_EQ(FileBytes(), std::string(5, '\0'));
}

TEST_F(GameNotificationManagerTest, ReplacesTheFileWholeAndStartsPastADamagedOne) {
    // Two records, of which a write over the start of the file leaves the second behind its new header.
    AtomicFile::Write(File(), NotificationsFile::Write({{.Id = 1, .Title = "old", .DeliveryTicks = 1},
                                                        {.Id = 2, .Title = "old", .DeliveryTicks = 2}}));
    GameNotificationManager& manager = Load("QueueClearAndReschedule");
    Schedule(manager, "new", 3600)->Reschedule = true;
    LoseFocus();
    // Compares bytes and not records, because reading ignores what follows the counted records and
    // would hide a leftover of the longer old file.
    EXPECT_EQ(FileBytes(), NotificationsFile::Write(Saved()));
    EXPECT_EQ(Saved().size(), 1);
    Return();

    Launch();
    NotificationService::Use(device);
    // Announces nine records and ends after the first flag. The length of 6 is given because the
    // text contains zero bytes, and the temporary stream closes the file before the manager loads.
    std::ofstream(File(), std::ios::binary) << std::string("\0\x09\0\0\0\1", 6);
    GameNotificationManager& restarted = Load("QueueClearAndReschedule");
    EXPECT_TRUE(restarted.PendingNotifications().empty());
    LoseFocus();
    EXPECT_EQ(FileBytes(), std::string(5, '\0')) << "replaced at the next focus loss";
}

TEST_F(GameNotificationManagerTest, TellsOfANotificationDeliveredWhileInFront) {
    GameNotificationManager& manager = Load("NoQueue");
    Schedule(manager, "sent", std::nullopt);
    std::vector<std::string> delivered;
    // Subscribing after the scheduling is early enough, as the delivery is reported during a later
    // step.
    manager.OnLocalNotificationDelivered.Subscribe(&manager, [&](const std::shared_ptr<PendingNotification>& pending) {
        delivered.push_back(pending->Notification->Title());
    });
    Step(2);
    EXPECT_EQ(delivered, std::vector<std::string>{"sent"});
    EXPECT_TRUE(manager.PendingNotifications().empty());
}

TEST_F(GameNotificationManagerTest, RaisesExpiredForAQueuedNotificationWhoseTimePasses) {
    GameNotificationManager& manager = Load("Queue");
    Schedule(manager, "waits", 1);
    std::vector<std::string> expired;
    manager.OnLocalNotificationExpired.Subscribe(&manager, [&](const std::shared_ptr<PendingNotification>& pending) {
        expired.push_back(pending->Notification->Title());
    });
    // Focus is kept throughout, so the notification is still in the manager's queue when its
    // second passes. It expires there and does not reach the device.
    Wait(2);
    EXPECT_EQ(expired, std::vector<std::string>{"waits"});
    EXPECT_TRUE(device.Scheduled().empty());
}

TEST_F(GameNotificationManagerTest, RefusesCallsBeforeItsStartAndASecondStart) {
    // An inactive object keeps the component from starting, which leaves Initialize to the test.
    LoadScene(R"(<Object name="Asleep" active="false"><GameNotificationManager/></Object>)");
    auto& asleep = Find<GameNotificationManager>("Asleep");
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks just the type, so the inner catch compares the text and
                // throws the error on for the outer check.
                asleep.CreateNotification();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Must call Initialize first");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(asleep.CancelAllNotifications(), std::logic_error);
    // An empty list of channels is enough to count as initialized. From then on a null
    // notification is answered with null, while a second Initialize is refused.
    asleep.Initialize({});
    EXPECT_EQ(asleep.ScheduleNotification(nullptr), nullptr);
    EXPECT_THROW(asleep.Initialize({}), std::logic_error);
    EXPECT_THROW(PendingNotification(nullptr), std::invalid_argument);
}

using NoNotificationService = EngineTest;

// This suite's name stands for the plain engine fixture, so no device has been put in use. The
// manager must still count as initialized, hand out null notifications and leave no file behind
// after a change of focus.
TEST_F(NoNotificationService, TheManagerStartsWithoutAPlatformAndSchedulesNothing) {
    LoadScene(R"(<Object name="Notifications"><GameNotificationManager/></Object>)");
    auto& manager = Find<GameNotificationManager>("Notifications");
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(manager.Platform(), nullptr);
    EXPECT_EQ(manager.CreateNotification(), nullptr);
    Engine::SetFocused(false);
    Engine::SetFocused(true);
    EXPECT_FALSE(std::filesystem::exists(Folders::Persistent() / GameNotificationManager::DefaultFileName));
}

} // namespace
