/*
 * Checks what the engine takes from the device it runs on: a lasting id, the language, the clock
 * and the opening of addresses. Launch stands for a new start of the program, which shows what is
 * kept on disk or in the virtual clock.
 */
#include "engine/platform/Device.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/UrlOpener.h"
#include "support/EngineTest.h"

#include <sys/stat.h>

#include <fstream>

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdOutlivesAWipedPersistentFolderButDiffersBetweenDevices) {
    const std::string id = Device::UniqueId();
    std::filesystem::remove_all(Folders::Persistent());
    Launch();
    EXPECT_EQ(Device::UniqueId(), id);

    // Without the data folder the id has no trace left, as on another device, so a new one must be
    // made.
    std::filesystem::remove_all(Folders::Data());
    Launch();
    EXPECT_NE(Device::UniqueId(), id);
}

TEST_F(DeviceTest, ADamagedIdIsKeptAsideAndNeverOverwritten) {
    AtomicFile::Write(Folders::Data() / "device-id", "half an id\n");
    const std::string id = Device::UniqueId();
    EXPECT_TRUE(log.TakeError("The device id"));
    // The new id has to last as well: asking again must not find damage a second time and make
    // another.
    EXPECT_EQ(Device::UniqueId(), id);
    std::ifstream aside(Folders::Data() / "device-id.damaged");
    std::string kept;
    std::getline(aside, kept);
    EXPECT_EQ(kept, "half an id");
}

TEST_F(DeviceTest, NamesTheLanguageOfALocale) {
    // Encoding and modifier are ignored, and of a list such as "pt_BR:en" the first entry counts.
    // For Chinese the region decides between the two scripts. "C" and "POSIX" name no language and
    // give English.
    for (const auto& [locale, language] : std::initializer_list<std::pair<const char*, const char*>>{
             {"de_AT.UTF-8@euro", "German"},
             {"pt_BR:en", "Portuguese"},
             {"zh_CN.UTF-8", "ChineseSimplified"},
             {"zh_TW", "ChineseTraditional"},
             {"nb_NO", "Norwegian"},
             {"C.UTF-8", "English"},
             {"POSIX", "English"},
         }) {
        Device::SetLocale(locale);
        EXPECT_EQ(Device::Language(), language);
    }
}

TEST_F(DeviceTest, TheVirtualClockMovesWithFramesAndOnRequest) {
    const DateTime start(2024, 6, 1, 23, 0, 0, DateTimeKind::Utc);
    DeviceClock::UseVirtual(start, TimeSpan::FromHours(2));
    // 23:00 UTC plus two hours is 1:00 on the next day, so the date has to change too.
    EXPECT_EQ(DeviceClock::LocalNow(), DateTime(2024, 6, 2, 1));
    EXPECT_EQ(DeviceClock::ToUtc(DeviceClock::LocalNow()), start);

    Wait(2);
    // Moves the date back but not the monotonic time, which counts the two seconds of frames and
    // nothing else.
    DeviceClock::Advance(TimeSpan::FromSeconds(-60));
    // To the tick: the date keeps step with the frames.
    EXPECT_EQ(DeviceClock::Monotonic(), TimeSpan::FromSeconds(2));
    Launch();
    // Two seconds of frames less the 60 make -58. The clock goes on over a launch, which adds no
    // time of its own.
    EXPECT_EQ(DeviceClock::UtcNow() - start, TimeSpan::FromSeconds(-58));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddressesAndLogsNoQuery) {
    Owner owner;
    std::vector<std::string> opened;
    UrlOpener::Replace({&owner, [&](const std::string& url) { opened.push_back(url); }});
    // The scheme may be in capitals. A file address, a text that a command would take for an
    // option and an empty one are refused.
    for (const char* url : {"HTTPS://a.example/;x", "mailto:a@a.example?body=secret", "file:///bin/sh", "--help", ""}) {
        UrlOpener::Open(url);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"HTTPS://a.example/;x", "mailto:a@a.example?body=secret"}));
    EXPECT_TRUE(log.Lines("secret").empty());
}

TEST_F(DeviceTest, TheDesktopGetsTheAddressAsOneUntouchedArgument) {
    const std::filesystem::path opener = dataFolder.Path() / "xdg-open";
    const std::filesystem::path pipe = dataFolder.Path() / "xdg-open.pipe";
    AtomicFile::Write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.pipe\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Opening a pipe to read waits until somebody opens it to write, so the test needs no delay to
    // wait for the script.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    // A shell would run, unquote or cut parts of this address, so any change shows that one was
    // involved.
    const std::string url = "https://a.example/$(echo x) 'y'; z";
    const char* const searched = std::getenv("PATH");
    // Copied, since setenv may invalidate the pointer that getenv returned.
    const std::string path = searched ? searched : "";
    setenv("PATH", dataFolder.Path().c_str(), 1);
    UrlOpener::UseDesktop();
    UrlOpener::Open(url);
    setenv("PATH", path.c_str(), 1);
    // Has to come before the pipe is opened: if the script had not started, nobody would write and
    // the read would wait forever.
    ASSERT_TRUE(log.Lines("cannot be started").empty());

    std::string arguments;
    std::getline(std::ifstream(pipe), arguments);
    EXPECT_EQ(arguments, url + "|");
}
