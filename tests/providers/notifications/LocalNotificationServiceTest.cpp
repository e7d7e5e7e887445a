/*
 * Drives the local notification service through three ways out: the desktop while the game is in
 * the background, a record file where no desktop service answers, and the game's own listener
 * while it is in front. Due times are set from the device clock, and waiting steps the engine past
 * them. What came out is then read back from a private desktop session, the record or a list of
 * ids.
 */
#include "providers/notifications/local/LocalNotificationService.h"

#include "engine/platform/DeviceClock.h"
#include "engine/platform/Folders.h"
#include "support/DesktopSession.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

class LocalNotificationServiceTest : public EngineTest {
protected:
    // Reads the clock at the call, so the delay counts from there. Both texts carry the id, which
    // tells two notifications apart once they are out.
    static DeviceNotification DueIn(int id, double seconds) {
        return {.id = id,
                .channel = "MainChannel",
                .title = fmt::format("Title {}", id),
                .body = fmt::format("Body {}", id),
                .deliveryTime = DeviceClock::LocalNow().AddSeconds(seconds)};
    }

    // A missing file gives an empty string too, because nothing can be read from it.
    static std::string Recorded() {
        std::ifstream in(Folders::Logs() / LocalNotificationService::RecordFile);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LocalNotificationServiceTest, ShowsWhatFallsDueInTheBackgroundOnTheDesktopInTheOrderDue) {
    DesktopSession desktop;
    // Declared after the desktop, so it is destroyed first, while the bus still runs.
    LocalNotificationService service(desktop.Address());
    service.SetInForeground(false);
    // Number 2 is scheduled first but due last, so the order shown cannot come from the order of
    // these calls.
    service.Schedule(DueIn(2, 10));
    service.Schedule(DueIn(1, 5));
    Wait(6);
    // The desktop notes calls on a thread of its own, so its count is polled and not read once.
    EXPECT_TRUE(StepUntil([&] { return desktop.ShownSoFar().size() == 1; }));
    ASSERT_EQ(service.Scheduled().size(), 1);
    Wait(5);
    ASSERT_TRUE(StepUntil([&] { return desktop.ShownSoFar().size() == 2; }));
    const std::vector<DesktopSession::Shown> shown = desktop.ShownSoFar();
    EXPECT_EQ(shown[0].summary, "Title 1");
    EXPECT_EQ(shown[0].body, "Body 1");
    EXPECT_EQ(shown[1].summary, "Title 2");
    EXPECT_EQ(shown[0].appName, "Pawvale");
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_EQ(service.Displayed().size(), 2);
    EXPECT_EQ(Recorded(), "");

    service.DismissAllDisplayed();
    EXPECT_TRUE(StepUntil([&] { return desktop.ClosedSoFar().size() == 2; }));
    EXPECT_TRUE(service.Displayed().empty());
}

TEST_F(LocalNotificationServiceTest, RecordsInTheStateFolderWhereNoDesktopServiceAnswers) {
    DesktopSession busWithoutService(false);
    for (const std::string& address : {std::string(), busWithoutService.Address()}) {
        SCOPED_TRACE(address);
        // Without this, the second turn would pass on the line that the first one left.
        std::filesystem::remove(Folders::Logs() / LocalNotificationService::RecordFile);
        LocalNotificationService service(address);
        service.SetInForeground(false);
        service.Schedule(DueIn(7, 1));
        EXPECT_TRUE(
            StepUntil([] { return Recorded().find("7 [MainChannel] Title 7: Body 7\n") != std::string::npos; }));
        EXPECT_EQ(service.Displayed().size(), 1);
    }

    // A full record moves aside, and a new one begins with the next line.
    const std::filesystem::path file = Folders::Logs() / LocalNotificationService::RecordFile;
    // The temporary stream closes when the statement ends, so the dots are on disk before the
    // service starts. A leading dot then marks the old record.
    std::ofstream(file) << std::string(LocalNotificationService::LargestRecord, '.');
    LocalNotificationService service("");
    service.SetInForeground(false);
    service.Schedule(DueIn(8, 1));
    ASSERT_TRUE(StepUntil([] { return !Recorded().starts_with('.'); }));
    EXPECT_THAT(Recorded(), testing::EndsWith(" 8 [MainChannel] Title 8: Body 8\n"));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".old"), LocalNotificationService::LargestRecord);
}

TEST_F(LocalNotificationServiceTest, HandsWhatFallsDueInFrontToTheGameAndShowsNothing) {
    DesktopSession desktop;
    LocalNotificationService service(desktop.Address());
    Owner listener;
    std::vector<int> delivered;
    service.ListenForDeliveries({&listener, [&](const DeviceNotification& due) { delivered.push_back(due.id); }});
    service.Schedule({.id = 3, .title = "Now"});
    EXPECT_TRUE(delivered.empty()) << "never inside the call";
    service.Schedule(DueIn(4, 2));
    service.Cancel(4);
    // Three seconds is past the two of number 4, so its absence is the work of the cancelling.
    Wait(3);
    EXPECT_EQ(delivered, std::vector{3});
    EXPECT_TRUE(desktop.ShownSoFar().empty());
    EXPECT_TRUE(service.Displayed().empty());
}

TEST_F(LocalNotificationServiceTest, ItsLineLosesRefusesOrDelaysWhatFallsDue) {
    LocalNotificationService service("");
    Owner listener;
    std::vector<int> delivered;
    service.ListenForDeliveries({&listener, [&](const DeviceNotification& due) { delivered.push_back(due.id); }});
    service.Line().Disturb("Deliver", {.silent = true});
    service.Schedule({.id = 1});
    Step(2);
    service.Line().Disturb("Deliver", {.httpStatus = 503});
    service.Schedule({.id = 2});
    Step(2);
    service.Line().Disturb("Deliver", {.delaySeconds = 3});
    service.Schedule({.id = 3});
    // Two seconds fall short of the delay of 3, and the next two make 4. The empty list also shows
    // that 1 and 2 were not merely late.
    Wait(2);
    EXPECT_TRUE(delivered.empty());
    Wait(2);
    EXPECT_EQ(delivered, std::vector{3});

    // Cancelled while on its way, it never arrives.
    service.Line().Disturb("Deliver", {.delaySeconds = 3});
    service.Schedule({.id = 4});
    Wait(1);
    ASSERT_TRUE(service.Scheduled().empty()) << "it has fallen due";
    service.CancelAllScheduled();
    // With the second already waited this makes 4, past the delay of 3.
    Wait(3);
    EXPECT_EQ(delivered, std::vector{3});
}

} // namespace
